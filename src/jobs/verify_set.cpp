#include "jobs/verify_set.h"

#include "format/diced_set.h"
#include "format/set_check.h"
#include "format/set_layout.h"
#include "jobs/decrypting_sink.h"
#include "jobs/set_join.h"
#include "protect/set_passphrase.h"
#include "protect/set_password.h"

namespace quarvel {

VerifyResult VerifySet(JobState& state, UserDialogue& ui, const std::optional<std::string>& givenPassword) {
    if (!CheckDicedSet(state, ui)) return VerifyResult{};
    return VerifyCheckedSet(state, ui, givenPassword);
}

VerifyResult VerifyCheckedSet(JobState& state, UserDialogue& ui, const std::optional<std::string>& givenPassword) {
    VerifyResult result;
    // Lengths off the layout fail the set before a byte is read, whatever the bytes would say.
    if (const LayoutFinding layout = JudgeSetLayout(state.DicedBase, state.Header); !layout.fits()) {
        result.outcome = JobOutcome::Failed;
        result.damagedHeader = layout.headerDamaged;
        result.damagedMember = FindDicedMember(state.DicedBase, layout.headerDamaged ? 1 : layout.damagedMember);
        return result;
    }
    const std::optional<std::string> password = TakeSetPassword(state, ui, givenPassword);
    if (!password) return result;
    // An encrypted set is checked by its CRC-32 and lengths alone, and with its passphrase given,
    // chunk by chunk as well.
    std::optional<AgeDecryptor> decryptor;
    if (IsEncryptedSet(state.Header) && givenPassword) {
        decryptor = OpenEncryptedSet(ui, FindDicedMember(state.DicedBase, 1), *givenPassword);
        if (!decryptor) return result;
    }

    ProgressReset progressReset(ui);
    BusyCursor busy(ui);
    DiscardSink discard;
    std::optional<DecryptingSink> decrypting;
    if (decryptor) decrypting.emplace(*decryptor, RecordedSourceSize(state.Header), discard);
    PayloadSink& sink = decrypting ? static_cast<PayloadSink&>(*decrypting) : discard;
    const JoinReport report = JoinSet(state, ui, *password, sink);
    if (report.cancelled) {
        result.outcome = JobOutcome::Cancelled;
        return result;
    }
    if (JoinIsWhole(report, state.Header) && (!decrypting || decrypting->whole())) {
        result.outcome = JobOutcome::Done;
        return result;
    }
    result.outcome = JobOutcome::Failed;
    if (decrypting && decrypting->failedAt()) {
        const auto diceSize = static_cast<uint64_t>(state.Header.DiceSize);
        result.damagedMember = FindDicedMember(state.DicedBase, MemberHolding(*decrypting->failedAt(), diceSize));
        result.failsAuthentication = true;
        return result;
    }
    result.unreadMember = report.unreadMember;
    result.readError = report.readError;
    // A member that changed length since it was looked at is named too.
    if (const LayoutFinding layout = JudgeLayout(state.Header, report.lengths); layout.damagedMember > 0)
        result.damagedMember = FindDicedMember(state.DicedBase, layout.damagedMember);
    return result;
}

}  // namespace quarvel
