#include "dicer/member_lookup.h"
#include "dicer/restore_engine.h"
#include "dicer/set_join.h"
#include "protect/restore_password.h"

namespace quarvel {

namespace {

// The member whose length shows the damage: diced file 1 too short for its header, a member
// before the last unlike diced file 1, or a last member that is longer than diced file 1 or
// holds nothing. 0 when the lengths do not tell.
int32_t MemberDamagedByLength(const std::vector<int64_t>& lengths) {
    if (lengths.empty()) return 0;
    const int64_t first = lengths.front();
    if (first <= kDicedHeaderSize) return 1;
    const auto count = static_cast<int32_t>(lengths.size());
    for (int32_t k = 2; k < count; ++k)
        if (lengths[static_cast<size_t>(k - 1)] != first) return k;
    const int64_t last = lengths.back();
    if (count >= 2 && (last > first || last <= 0)) return count;
    return 0;
}

}  // namespace

VerifyResult VerifySet(JobState& state, UserDialogue& ui) {
    VerifyResult result;
    if (!CheckDicedSet(state, ui)) return result;
    std::string password;
    if (state.Header.HasPassword) {
        const RestorePassword typed =
            AskRestorePassword(ui, FindDicedMember(state.DicedBase, 1), state.Header.PasswordCheck);
        if (!typed.accepted) return result;
        password = typed.password;
    }

    ProgressReset progressReset(ui);
    BusyCursor busy(ui);
    DiscardSink sink;
    const JoinReport report = JoinSet(state, ui, password, sink, nullptr);
    if (JoinIsWhole(report, state.Header)) {
        result.outcome = JobOutcome::Done;
        return result;
    }
    result.outcome = JobOutcome::Failed;
    if (const int32_t damaged = MemberDamagedByLength(report.lengths); damaged > 0)
        result.damagedMember = FindDicedMember(state.DicedBase, damaged);
    return result;
}

}  // namespace quarvel
