#pragma once
#include <string>

#include "format/job_state.h"
#include "common/user_dialogue.h"
#include "jobs/job_outcome.h"
#include "format/written_set_observer.h"

namespace quarvel {

// Writes the diced set of the plan in state and reports the result to the user; each payload is
// sealed in memory when the password is included. The plan goes one way: the engine reads
// SourceFile, TargetFolder, CurrentPassword, IncludePassword, DiceSize, SourceSize, DicedCount,
// LastDicedSize and FlushToDevice, and writes back only Header (the header of diced file 1 as
// written) and LastDicedSize (0 is made DiceSize). An observer sees every payload byte written and finishes
// its work on the set before the user is told the job is done.
JobOutcome DiceFile(JobState& state, UserDialogue& ui, WrittenSetObserver* observer = nullptr);

}  // namespace quarvel
