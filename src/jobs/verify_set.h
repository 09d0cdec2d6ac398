#pragma once
#include <optional>
#include <string>

#include "format/job_state.h"
#include "common/user_dialogue.h"
#include "jobs/job_outcome.h"

namespace quarvel {

// The checks of a restore (members, password, size, CRC-32) without writing anything. Reports
// only the set check's and the password's messages; the caller words the result. Where the
// lengths tell which member is damaged, damagedMember names its full path; when they show the
// header cannot be the set's, damagedHeader is set and damagedMember names diced file 1. Lengths
// off the layout fail the set before any payload is read.
struct VerifyResult {
    JobOutcome outcome = JobOutcome::Refused;
    std::string damagedMember;
    bool damagedHeader = false;
    bool failsAuthentication = false;  // damagedMember holds an encrypted chunk that fails authentication
    std::string unreadMember;  // a member the system would not read, and why
    int readError = 0;
};
VerifyResult VerifySet(JobState& state, UserDialogue& ui, const std::optional<std::string>& givenPassword = {});
// The same for a set that has passed the set check (CheckDicedSet) already.
VerifyResult VerifyCheckedSet(JobState& state, UserDialogue& ui, const std::optional<std::string>& givenPassword);

}  // namespace quarvel
