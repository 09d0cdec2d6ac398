#include "jobs/restore_engine.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "common/path_text.h"
#include "format/diced_set.h"
#include "format/set_check.h"
#include "files/disk_file.h"
#include "jobs/decrypting_sink.h"
#include "jobs/done_report.h"
#include "files/file_messages.h"
#include "files/file_times.h"
#include "jobs/restore_flow.h"
#include "jobs/restore_target.h"
#include "jobs/set_join.h"
#include "protect/restore_password.h"
#include "protect/set_passphrase.h"

namespace quarvel {

namespace {

Refusal CantWriteRestored(const std::string& path, int error) {
    return CantWriteMessage(path, error, kRestoreFailureCaption, MessageIcon::Warning);
}

// How a restore's join ended, and what to tell the user when it did not succeed.
struct JoinEnd {
    JobOutcome outcome = JobOutcome::Done;
    std::optional<Refusal> message;
};

JoinEnd Failure(const Refusal& message) { return JoinEnd{JobOutcome::Failed, message}; }

// A chunk of an encrypted set that failed authentication: the diced file that holds it is named.
Refusal ChunkRefused(const JobState& state, uint64_t payloadOffset) {
    const int32_t member = MemberHolding(payloadOffset, static_cast<uint64_t>(state.Header.DiceSize));
    return DamagedChunk(FindDicedMember(state.DicedBase, member));
}

// Joins the set into restoredPath under the busy cursor and the wait text.
JoinEnd JoinIntoFile(const JobState& state, ProgressSink& ui, const std::string& restoredPath, bool replacing,
                     const std::string& password, AgeDecryptor* decryptor) {
    BusyCursor busy(ui);
    WaitText wait(ui, QV_TEXT("Quarvel", "Restoring files...please wait..."));
    // The last member's times are the source's; taken before reading it moves its access time.
    SavedFileTimes times;
    CopyFileTimes(FindDicedMember(state.DicedBase, state.DicedCount), "", times);

    RestoreTarget target(restoredPath, replacing);
    if (!target.valid()) return Failure(CantWriteRestored(restoredPath, target.error()));
    FileSink fileSink(target.file());
    // An encrypted set's chunks are authenticated before their bytes reach the file.
    std::optional<DecryptingSink> decrypting;
    if (decryptor) decrypting.emplace(*decryptor, RecordedSourceSize(state.Header), fileSink);
    PayloadSink& sink = decrypting ? static_cast<PayloadSink&>(*decrypting) : fileSink;
    const JoinReport report = JoinSet(state, ui, password, sink);
    if (report.cancelled) {
        target.abandon();
        return JoinEnd{JobOutcome::Cancelled, std::nullopt};
    }
    // A write or a read that failed keeps nothing: there is no result to look at.
    if (target.error() != 0) return Failure(CantWriteRestored(restoredPath, target.error()));
    if (report.readError != 0)
        return Failure(CantReadMessage(report.unreadMember, report.readError, kRestoreFailureCaption,
                                       MessageIcon::Warning));
    const bool whole = JoinIsWhole(report, state.Header) && (!decrypting || decrypting->whole());
    if (decrypting && !whole) {
        // What authenticated is only the start of the file: nothing is left that may pass for it.
        target.discard();
        if (decrypting->failedAt()) return Failure(ChunkRefused(state, *decrypting->failedAt()));
        return Failure(RestoredCorruptedMessage());
    }
    const bool holdsResult = target.finish(whole, state.FlushToDevice, times);
    if (target.error() != 0) return Failure(CantWriteRestored(restoredPath, target.error()));
    if (whole && holdsResult) return JoinEnd{};
    return Failure(RestoredCorruptedMessage());
}

// Joins the set into an open stream as it checks it. What went out cannot be taken back: a
// damaged set is told by the outcome, naming the diced file the join stopped at where it did.
JoinEnd JoinIntoStream(const JobState& state, ProgressSink& ui, RestoreStream& stream, const std::string& password,
                       AgeDecryptor* decryptor) {
    BusyCursor busy(ui);
    WaitText wait(ui, "Restoring files...please wait...");
    // An encrypted set's chunks are authenticated before their bytes go out.
    std::optional<DecryptingSink> decrypting;
    if (decryptor) decrypting.emplace(*decryptor, RecordedSourceSize(state.Header), stream);
    PayloadSink& sink = decrypting ? static_cast<PayloadSink&>(*decrypting) : stream;
    const JoinReport report = JoinSet(state, ui, password, sink);
    if (report.cancelled || stream.readerGone()) return JoinEnd{JobOutcome::Cancelled, std::nullopt};
    if (stream.error() != 0) return Failure(CantWriteRestored(stream.name(), stream.error()));
    if (report.readError != 0)
        return Failure(CantReadMessage(report.unreadMember, report.readError, kRestoreFailureCaption,
                                       MessageIcon::Warning));
    if (JoinIsWhole(report, state.Header) && (!decrypting || decrypting->whole())) return JoinEnd{};
    if (decrypting && decrypting->failedAt()) return Failure(ChunkRefused(state, *decrypting->failedAt()));
    if (report.faulty && !report.faultyMember.empty())
        return Failure(Refusal{DamagedMemberText(report.faultyMember) + ".\r\nThe restore stopped there.",
                               kRestoreFailureCaption, MessageIcon::Warning});
    return Failure(CorruptedSetMessage());
}

}  // namespace

// Only a sealed set's password is checked here: the set and the restored name were settled by the
// questions before, with nothing that needs them checked again in between.
JobOutcome RestoreSettled(const JobState& state, UserDialogue& ui, const SettledRestore& settled) {
    std::string password;
    std::optional<AgeDecryptor> decryptor;
    if (IsEncryptedSet(state.Header)) {
        decryptor = OpenEncryptedSet(ui, FindDicedMember(state.DicedBase, 1), settled.password.value_or(""));
        if (!decryptor) return JobOutcome::Refused;
    } else if (state.Header.HasPassword) {
        const RestorePassword checked =
            CheckRestorePassword(ui, settled.password.value_or(""), FindDicedMember(state.DicedBase, 1),
                                 state.Header.PasswordCheck, settled.payloadBound);
        if (!checked.accepted) return JobOutcome::Refused;
        password = checked.password;
    }
    ProgressReset progressReset(ui);
    AgeDecryptor* decrypting = decryptor ? &*decryptor : nullptr;
    const JoinEnd end = settled.stream ? JoinIntoStream(state, ui, *settled.stream, password, decrypting)
                                       : JoinIntoFile(state, ui, settled.restoredPath, settled.replacing, password, decrypting);
    // A stream's restore has no folder to open.
    if (end.outcome == JobOutcome::Done && settled.stream) return JobOutcome::Done;
    if (end.outcome == JobOutcome::Done) return ReportDone(ui, WithTrailingSeparator(settled.targetFolder));
    if (end.message) ui.showRefusal(*end.message);
    return end.outcome;
}

JobOutcome RestoreFile(JobState& state, UserDialogue& ui, const std::string& targetFolder,
                       const RestoreAnswers& answers) {
    RestoreFlow flow;
    const std::variant<SettledRestore, JobOutcome> settled = flow.settle(state, ui, targetFolder, answers);
    if (const JobOutcome* ended = std::get_if<JobOutcome>(&settled)) return *ended;
    return RestoreSettled(state, ui, std::get<SettledRestore>(settled));
}

}  // namespace quarvel
