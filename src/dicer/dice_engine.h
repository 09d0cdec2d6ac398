#pragma once
#include <string>

#include "common/job_state.h"
#include "common/user_dialogue.h"
#include "dicer/job_outcome.h"
#include "dicer/written_set_observer.h"

namespace quarvel {

// Writes the diced set of sourceFile into targetFolder following the plan in state (DicedCount,
// LastDicedSize, DiceSize, SourceSize, IncludePassword), sealing each payload in memory when the
// password is included, and reports the result to the user. An observer sees every payload byte
// written and finishes its work on the set before the user is told the job is done.
JobOutcome DiceFile(JobState& state, UserDialogue& ui, const std::string& sourceFile,
                    const std::string& targetFolder, const std::string& password,
                    WrittenSetObserver* observer = nullptr);

}  // namespace quarvel
