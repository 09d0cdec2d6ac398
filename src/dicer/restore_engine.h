#pragma once
#include <string>

#include "common/job_state.h"
#include "common/user_dialogue.h"
#include "dicer/job_outcome.h"

namespace quarvel {

// Vouches for the set named by state.DicedBase: reads the header of diced file 1 into
// state.Header and, when every member exists, sets state.DicedCount. Says why when it fails.
bool CheckDicedSet(JobState& state, UserDialogue& ui);

// Asks before an existing file is replaced; true exactly on Yes.
bool ConfirmOverwrite(UserDialogue& ui, const std::string& path);

// Joins the set named by state.DicedBase into targetFolder, checking size and CRC-32, and
// reports the result. The set itself is only read.
JobOutcome RestoreFile(JobState& state, UserDialogue& ui, const std::string& targetFolder);

// The checks of a restore (members, password, size, CRC-32) without writing anything. Reports
// only the set check's and the password's messages; the caller words the result. Where the
// lengths tell which member is damaged, damagedMember names its full path.
struct VerifyResult {
    JobOutcome outcome = JobOutcome::Refused;
    std::string damagedMember;
};
VerifyResult VerifySet(JobState& state, UserDialogue& ui);

}  // namespace quarvel
