#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/user_dialogue.h"
#include "files/file_stamps.h"
#include "format/job_state.h"
#include "jobs/job_outcome.h"
#include "jobs/restore_engine.h"
#include "recovery/recovery_findings.h"

namespace quarvel {

// One restore, from the set's opening to its copying, going one way: each question asked once and
// in order, each check made once. What a check found when the set was opened holds for the
// restore only while the set's files are as they were then (files/file_stamps.h); once any of
// them changed, the check is made again.
class RestoreFlow {
public:
    // The set check of state.DicedBase (format/set_check.h), remembered with what it read.
    bool checkSet(JobState& state, UserDialogue& ui);

    // What the recovery data beside the set was found to say, and whether it offers a rebuild of
    // diced files missing or damaged. Remembered with the recovery files and every diced file they
    // name, and given back while those are as they were; nullptr when the check must be made.
    struct RecoveryCheck {
        recovery::RecoveryFindings findings;
        bool offersRebuild = false;
    };
    void rememberRecoveryCheck(const std::string& dicedBase, RecoveryCheck check);
    const RecoveryCheck* recoveryCheck(const std::string& dicedBase) const;

    // The questions before the copying, which may be asked on a window's own thread: the set check
    // unless the one made still holds, the refusal of a restored name that is not a regular file,
    // the overwrite question, and for a sealed set its length check and the password. Answers
    // given in advance are not asked again. What the copying needs (RestoreSettled); or the
    // outcome, after saying why, when the restore ends here.
    std::variant<SettledRestore, JobOutcome> settle(JobState& state, UserDialogue& ui, const std::string& targetFolder,
                                                    const RestoreAnswers& given = {});

private:
    // Whether the set check made still holds for state.DicedBase; if so, puts what it read back
    // into state (a plan made since may have put another set's there).
    bool stillChecked(JobState& state) const;

    struct CheckedSet {
        std::string dicedBase;
        DicedHeader header;
        int32_t count = 0;
        FileStamps members;
    };
    std::optional<CheckedSet> checked_;
    struct FoundRecovery {
        std::string dicedBase;
        RecoveryCheck check;
        std::vector<std::string> members;  // the diced files the recovery data names
        FileStamps files;                  // the recovery files, then those members
    };
    std::optional<FoundRecovery> recovery_;
};

}  // namespace quarvel
