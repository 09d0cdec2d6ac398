/*
 * Plans the payload length from the job state's own source size.
 */
#include "app/dice_payload.h"

#include "protect/payload_protection.h"

namespace quarvel {

int64_t DicePayloadSize(const JobState& state) { return PlannedPayloadSize(state, state.SourceSize); }

}  // namespace quarvel
