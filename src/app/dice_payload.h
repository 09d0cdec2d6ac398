#pragma once
#include <cstdint>

#include "format/job_state.h"

namespace quarvel {

// The payload's length the dice plan on show counts its diced files by (PlannedPayloadSize): an
// encrypted one is longer than the source. A file of its own, away from Qt's headers, whose
// "slots" keyword the reading thread's headers take as a name.
int64_t DicePayloadSize(const JobState& state);

}  // namespace quarvel
