#pragma once
#include <optional>
#include <string>
#include <variant>

#include "format/job_state.h"
#include "common/user_dialogue.h"
#include "jobs/job_outcome.h"

namespace quarvel {

// What the caller settled before a restore started, so that the engine need not ask.
struct RestoreAnswers {
    // The text given for a sealed set's password (checked as if typed); nothing: ask for it.
    std::optional<std::string> password;
    // true: an existing restored file is replaced without the overwrite question.
    bool overwriteConfirmed = false;
};

// A restore's questions, asked before any copying so that a window can ask them on its own
// thread: vouches for the set, refuses a restored name that is not a regular file, asks before
// replacing one, and asks for the password of a sealed set. The answers, with those given in
// advance kept; or the outcome, after saying why, when the restore ends here. The password is
// checked by RestoreFile, which reads diced file 1 to do so.
std::variant<RestoreAnswers, JobOutcome> SettleRestore(JobState& state, UserDialogue& ui,
                                                       const std::string& targetFolder,
                                                       const RestoreAnswers& given = {});

// Joins the set named by state.DicedBase into targetFolder, checking size and CRC-32, and
// reports the result. The set itself is only read. The restored file is written under a
// temporary name and takes its own only when it is complete (and, with state.FlushToDevice,
// on the device); a link, FIFO or folder at the restored name is refused, never written through.
JobOutcome RestoreFile(JobState& state, UserDialogue& ui, const std::string& targetFolder,
                       const RestoreAnswers& answers = {});

}  // namespace quarvel
