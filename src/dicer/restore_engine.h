#pragma once
#include <optional>
#include <string>

#include "common/job_state.h"
#include "common/user_dialogue.h"
#include "dicer/job_outcome.h"

namespace quarvel {

// What the caller settled before a restore started, so that the engine need not ask.
struct RestoreAnswers {
    // The text given for a sealed set's password (checked as if typed); nothing: ask for it.
    std::optional<std::string> password;
    // true: an existing restored file is replaced without the overwrite question.
    bool overwriteConfirmed = false;
};

// Joins the set named by state.DicedBase into targetFolder, checking size and CRC-32, and
// reports the result. The set itself is only read. The restored file is written under a
// temporary name and takes its own only when it is complete (and, with state.FlushToDevice,
// on the device); a link, FIFO or folder at the restored name is refused, never written through.
JobOutcome RestoreFile(JobState& state, UserDialogue& ui, const std::string& targetFolder,
                       const RestoreAnswers& answers = {});

}  // namespace quarvel
