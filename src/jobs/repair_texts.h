#pragma once
#include <string>

#include "common/message.h"
#include "recovery/recovery_check.h"
#include "recovery/recovery_repair.h"

namespace quarvel {

// The caption of the window's exchanges about recovery data.
extern const char* const kRecoveryCaption;  // "Recovery Data"

// Before a restore: rebuild the set's missing and damaged diced files? Each is named with what
// is wrong with it, so the user knows what will be written.
Message RebuildQuestion(const recovery::SetCheck& check);

// After a rebuild that stands: the diced files written anew, and those put back under their own
// names.
Message RebuiltNote(const recovery::RepairResult& result);

}  // namespace quarvel
