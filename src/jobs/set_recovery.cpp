/*
 * Judges a diced set by its own header and payloads, and hands that judgement to the recovery
 * search as a callback. The header of diced file 1 comes first, then the member lengths, and the
 * full join last, since it alone has to go through the payloads.
 */
#include "jobs/set_recovery.h"

#include "format/diced_header.h"
#include "format/diced_set.h"
#include "format/job_state.h"
#include "jobs/payload_stream.h"
#include "jobs/set_join.h"

namespace quarvel {
namespace {

// Progress no one sees: the set's own word is part of a check that shows its own.
class UnseenProgress final : public ProgressSink {
public:
    void setBusy(bool) override {}
    void showWaitText(const std::string&) override {}
    void hideWaitText() override {}
    void setProgressMaximum(int32_t) override {}
    void stepProgress() override {}
    void resetProgress() override {}
};

}  // namespace

recovery::OwnWord OwnWordOfSet(const std::string& dicedBase) {
    JobState state;
    state.DicedBase = dicedBase;
    // The read leads the chain, so the fields tested after it have been filled. A zero TotalCrc
    // has to end here: JoinIsWhole skips the CRC test for it, and the right size alone would then
    // pass.
    if (!ReadDicedHeader(FindDicedMember(dicedBase, 1), state.Header) || state.Header.FileCount < 2 ||
        state.Header.FileCount > kMaxDicedFiles || state.Header.HasPassword != 0 || state.Header.TotalCrc == 0)
        return recovery::OwnWord::CannotTell;
    state.DicedCount = state.Header.FileCount;
    for (const int64_t length : MemberLengths(dicedBase, state.DicedCount))
        if (length < 0) return recovery::OwnWord::Fails;
    UnseenProgress unseen;
    DiscardSink sink;
    // The password can be empty because a set with HasPassword has already returned CannotTell.
    const JoinReport report = JoinSet(state, unseen, std::string(), sink);
    if (report.cancelled) return recovery::OwnWord::Cancelled;
    return JoinIsWhole(report, state.Header) ? recovery::OwnWord::Passes : recovery::OwnWord::Fails;
}

recovery::RecoveryFindings FindSetRecovery(const std::string& dicedBase, const std::string& recoveryFile,
                                           const recovery::RecoveryProgress& progress) {
    // The lambda holds dicedBase by reference, so it must not be kept beyond this call.
    return recovery::FindRecovery(dicedBase, recoveryFile, progress, [&dicedBase] { return OwnWordOfSet(dicedBase); });
}

}  // namespace quarvel
