#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "format/job_state.h"
#include "common/user_dialogue.h"
#include "jobs/job_outcome.h"

namespace quarvel {

class RestoreStream;  // jobs/restore_target.h

// What the caller settled before a restore started, so that the engine need not ask.
struct RestoreAnswers {
    // The text given for a sealed set's password (checked as if typed); nothing: ask for it.
    std::optional<std::string> password;
    // true: an existing restored file is replaced without the overwrite question.
    bool overwriteConfirmed = false;
    // Where the restored file goes instead of the set's name in the target folder: another path,
    // in any folder (the overwrite rules hold there as well), or a stream, where nothing is
    // overwritten and nothing asked.
    std::optional<std::string> restoredPath;
    RestoreStream* stream = nullptr;
};

// What the questions of a restore settled, for its copying (jobs/restore_flow.h asks them).
struct SettledRestore {
    std::string targetFolder;
    std::string restoredPath;
    bool replacing = false;               // a regular file had the restored name when it was looked at
    std::optional<std::string> password;  // a sealed set's password, as given or typed: not checked yet
    uint64_t payloadBound = 0;            // the most payload bytes diced file 1 of a sealed set may hold
    RestoreStream* stream = nullptr;      // the restored bytes go here, not to restoredPath
};

// The copying of a settled restore: checks a sealed set's password against diced file 1, joins
// the set named by state.DicedBase (already checked) into the restored path, checking size and
// CRC-32, and reports the result. The set itself is only read. The restored file is written under
// a temporary name and takes its own only when it is complete (and, with state.FlushToDevice, on
// the device); a name that was free when looked at is never taken from a file that came since.
JobOutcome RestoreSettled(const JobState& state, UserDialogue& ui, const SettledRestore& settled);

// A whole restore in one go: the questions (RestoreFlow), then the copying. A link, FIFO or folder
// at the restored name is refused, never written through.
JobOutcome RestoreFile(JobState& state, UserDialogue& ui, const std::string& targetFolder,
                       const RestoreAnswers& answers = {});

}  // namespace quarvel
