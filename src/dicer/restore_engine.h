#pragma once
#include <cstdint>
#include <optional>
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
// reports the result. The set itself is only read. The restored file is written under a
// temporary name and takes its own only when it is complete (and, with state.FlushToDevice,
// on the device); a link, FIFO or folder at the restored name is refused, never written through.
JobOutcome RestoreFile(JobState& state, UserDialogue& ui, const std::string& targetFolder);

// Before the password of a sealed set is tried: the most payload bytes diced file 1 may hold,
// from the lengths of the set's members; nothing, after saying so, when diced file 1's length
// shows it is damaged (a wrong length is damage, not a wrong password).
std::optional<uint64_t> SealedPayloadBound(const JobState& state, UserDialogue& ui);
// "Damaged diced file: ..." for the member whose length does not fit its set.
Message DamagedMemberMessage(const std::string& member);

// The checks of a restore (members, password, size, CRC-32) without writing anything. Reports
// only the set check's and the password's messages; the caller words the result. Where the
// lengths tell which member is damaged, damagedMember names its full path.
struct VerifyResult {
    JobOutcome outcome = JobOutcome::Refused;
    std::string damagedMember;
    std::string unreadMember;  // a member the system would not read, and why
    int readError = 0;
};
VerifyResult VerifySet(JobState& state, UserDialogue& ui);

}  // namespace quarvel
