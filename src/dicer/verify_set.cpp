/*
 * Verifies a diced set by running JoinSet into a DiscardSink and turning its report into a
 * VerifyResult. The set check, the payload bound and the password come first, and a return from
 * any of them hands back the default outcome. After the join, cancellation is tested before
 * wholeness, and only a failed join fills in the details.
 */
#include "dicer/member_lookup.h"
#include "dicer/restore_engine.h"
#include "dicer/set_join.h"
#include "dicer/set_lengths.h"
#include "protect/restore_password.h"

namespace quarvel {

VerifyResult VerifySet(JobState& state, UserDialogue& ui) {
    VerifyResult result;
    if (!CheckDicedSet(state, ui)) return result;
    std::string password;
    if (state.Header.HasPassword) {
        const std::optional<uint64_t> bound = SealedPayloadBound(state, ui);
        if (!bound) return result;
        const RestorePassword typed =
            AskRestorePassword(ui, FindDicedMember(state.DicedBase, 1), state.Header.PasswordCheck, *bound);
        if (!typed.accepted) return result;
        password = typed.password;
    }

    ProgressReset progressReset(ui);
    BusyCursor busy(ui);
    DiscardSink sink;
    const JoinReport report = JoinSet(state, ui, password, sink, nullptr);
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
    // Zero or less means no member could be blamed by its length, and damagedMember keeps its
    // default.
    if (const int32_t damaged = MemberDamagedByLength(report.lengths, state.Header.TotalSize); damaged > 0)
        result.damagedMember = FindDicedMember(state.DicedBase, damaged);
    return result;
}

}  // namespace quarvel
