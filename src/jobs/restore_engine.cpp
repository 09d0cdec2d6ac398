#include "jobs/restore_engine.h"

#include <algorithm>
#include <optional>

#include "common/path_text.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "jobs/done_report.h"
#include "files/file_messages.h"
#include "files/file_times.h"
#include "jobs/restore_target.h"
#include "jobs/set_join.h"
#include "format/set_check.h"
#include "protect/set_password.h"
#include "protect/restore_password.h"

namespace quarvel {

namespace {

Message CantWriteRestored(const std::string& path, int error) {
    return CantWriteMessage(path, error, kRestoreFailureCaption, MessageIcon::Warning);
}

// How a restore's join ended, and what to tell the user when it did not succeed.
struct JoinEnd {
    JobOutcome outcome = JobOutcome::Done;
    std::optional<Message> message;
};

JoinEnd Failure(const Message& message) { return JoinEnd{JobOutcome::Failed, message}; }

// Joins the set into restoredPath under the busy cursor and the wait text.
JoinEnd JoinIntoFile(const JobState& state, UserDialogue& ui, const std::string& restoredPath, bool replacing,
                     const std::string& password) {
    BusyCursor busy(ui);
    WaitText wait(ui, "Restoring files...please wait...");
    // The last member's times are the source's; taken before reading it moves its access time.
    SavedFileTimes times;
    CopyFileTimes(FindDicedMember(state.DicedBase, state.DicedCount), "", times);

    RestoreTarget target(restoredPath, replacing);
    if (!target.valid()) return Failure(CantWriteRestored(restoredPath, target.error()));
    FileSink sink(target.file());
    const JoinReport report = JoinSet(state, ui, password, sink, &wait);
    if (report.cancelled) {
        target.abandon();
        return JoinEnd{JobOutcome::Cancelled, std::nullopt};
    }
    // A write or a read that failed keeps nothing: there is no result to look at.
    if (target.error() != 0) return Failure(CantWriteRestored(restoredPath, target.error()));
    if (report.readError != 0)
        return Failure(CantReadMessage(report.unreadMember, report.readError, kRestoreFailureCaption,
                                       MessageIcon::Warning));
    const bool whole = JoinIsWhole(report, state.Header);
    const bool holdsResult = target.finish(whole, state.FlushToDevice, times);
    if (target.error() != 0) return Failure(CantWriteRestored(restoredPath, target.error()));
    if (whole && holdsResult) return JoinEnd{};
    return Failure(RestoredCorruptedMessage());
}

// Why the restored name cannot be written, when what stands there is not a regular file (a link,
// a FIFO, a folder): such an entry is never opened, nor replaced.
std::optional<Message> TargetRefusal(const std::string& restoredPath, bool& replacing) {
    const Entry entry = LookAt(restoredPath);
    replacing = entry.kind == EntryKind::Regular;
    if (const int refusal = entry.refusal(); refusal != 0)
        return CantWriteMessage(restoredPath, refusal, kRestoreRefusalCaption, MessageIcon::Information);
    return std::nullopt;
}

std::string RestoredPath(const JobState& state, const std::string& targetFolder) {
    return WithTrailingSeparator(targetFolder) + FileNamePart(state.DicedBase);
}

// The answers, and whether a regular file stood at the restored name when they were given.
struct Settled {
    RestoreAnswers answers;
    bool replacing = false;
};

// The set check, the refusal of a restored name that is not a regular file, and the overwrite question.
std::variant<Settled, JobOutcome> SettleTarget(JobState& state, UserDialogue& ui, const std::string& restoredPath,
                                               const RestoreAnswers& given) {
    if (!CheckDicedSet(state, ui)) return JobOutcome::Refused;
    Settled settled{given, false};
    if (const std::optional<Message> refusal = TargetRefusal(restoredPath, settled.replacing)) {
        ui.showMessage(*refusal);
        return JobOutcome::Refused;
    }
    if (settled.replacing && !given.overwriteConfirmed) {
        if (!ConfirmOverwrite(ui, restoredPath)) return JobOutcome::Declined;
        settled.answers.overwriteConfirmed = true;
    }
    return settled;
}

}  // namespace

std::variant<RestoreAnswers, JobOutcome> SettleRestore(JobState& state, UserDialogue& ui,
                                                       const std::string& targetFolder,
                                                       const RestoreAnswers& given) {
    const std::variant<Settled, JobOutcome> settled = SettleTarget(state, ui, RestoredPath(state, targetFolder), given);
    if (const JobOutcome* ended = std::get_if<JobOutcome>(&settled)) return *ended;
    RestoreAnswers answers = std::get<Settled>(settled).answers;
    if (state.Header.HasPassword && !answers.password) {
        // A damaged diced file 1 is said before the password is asked, as in a restore in one go.
        if (!SealedPayloadBound(state, ui)) return JobOutcome::Refused;
        answers.password = AskRestorePasswordText(ui);
    }
    return answers;
}

JobOutcome RestoreFile(JobState& state, UserDialogue& ui, const std::string& targetFolder,
                       const RestoreAnswers& given) {
    const std::string restoredPath = RestoredPath(state, targetFolder);
    const std::variant<Settled, JobOutcome> settled = SettleTarget(state, ui, restoredPath, given);
    if (const JobOutcome* ended = std::get_if<JobOutcome>(&settled)) return *ended;
    const Settled& answered = std::get<Settled>(settled);
    const std::optional<std::string> password = TakeSetPassword(state, ui, answered.answers.password);
    if (!password) return JobOutcome::Refused;

    ProgressReset progressReset(ui);
    const JoinEnd end = JoinIntoFile(state, ui, restoredPath, answered.replacing, *password);
    if (end.outcome == JobOutcome::Done) return ReportDone(ui, WithTrailingSeparator(targetFolder));
    if (end.message) ui.showMessage(*end.message);
    return end.outcome;
}

}  // namespace quarvel
