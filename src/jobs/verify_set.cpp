#include "jobs/verify_set.h"

#include "format/diced_set.h"
#include "format/set_check.h"
#include "jobs/set_join.h"
#include "protect/set_password.h"

namespace quarvel {

VerifyResult VerifySet(JobState& state, UserDialogue& ui, const std::optional<std::string>& givenPassword) {
    if (!CheckDicedSet(state, ui)) return VerifyResult{};
    return VerifyCheckedSet(state, ui, givenPassword);
}

VerifyResult VerifyCheckedSet(JobState& state, UserDialogue& ui, const std::optional<std::string>& givenPassword) {
    VerifyResult result;
    const std::optional<std::string> password = TakeSetPassword(state, ui, givenPassword);
    if (!password) return result;

    ProgressReset progressReset(ui);
    BusyCursor busy(ui);
    DiscardSink sink;
    const JoinReport report = JoinSet(state, ui, *password, sink);
    if (report.cancelled) {
        result.outcome = JobOutcome::Cancelled;
        return result;
    }
    if (JoinIsWhole(report, state.Header)) {
        result.outcome = JobOutcome::Done;
        return result;
    }
    result.outcome = JobOutcome::Failed;
    result.unreadMember = report.unreadMember;
    result.readError = report.readError;
    if (const int32_t damaged = MemberDamagedByLength(report.lengths, RecordedSourceSize(state.Header)); damaged > 0)
        result.damagedMember = FindDicedMember(state.DicedBase, damaged);
    return result;
}

}  // namespace quarvel
