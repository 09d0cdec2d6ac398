#include "jobs/restore_engine.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "common/path_text.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "jobs/done_report.h"
#include "files/file_messages.h"
#include "files/file_times.h"
#include "jobs/restore_flow.h"
#include "jobs/restore_target.h"
#include "jobs/set_join.h"
#include "protect/restore_password.h"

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

// Joins the set into restoredPath under the busy cursor and the wait text.
JoinEnd JoinIntoFile(const JobState& state, ProgressSink& ui, const std::string& restoredPath, bool replacing,
                     const std::string& password) {
    BusyCursor busy(ui);
    WaitText wait(ui, QV_TEXT("Quarvel", "Restoring files...please wait..."));
    // The last member's times are the source's; taken before reading it moves its access time.
    SavedFileTimes times;
    CopyFileTimes(FindDicedMember(state.DicedBase, state.DicedCount), "", times);

    RestoreTarget target(restoredPath, replacing);
    if (!target.valid()) return Failure(CantWriteRestored(restoredPath, target.error()));
    FileSink sink(target.file());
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
    const bool whole = JoinIsWhole(report, state.Header);
    const bool holdsResult = target.finish(whole, state.FlushToDevice, times);
    if (target.error() != 0) return Failure(CantWriteRestored(restoredPath, target.error()));
    if (whole && holdsResult) return JoinEnd{};
    return Failure(RestoredCorruptedMessage());
}

}  // namespace

// Only a sealed set's password is checked here: the set and the restored name were settled by the
// questions before, with nothing that needs them checked again in between.
JobOutcome RestoreSettled(const JobState& state, UserDialogue& ui, const SettledRestore& settled) {
    std::string password;
    if (state.Header.HasPassword) {
        const RestorePassword checked =
            CheckRestorePassword(ui, settled.password.value_or(""), FindDicedMember(state.DicedBase, 1),
                                 state.Header.PasswordCheck, settled.payloadBound);
        if (!checked.accepted) return JobOutcome::Refused;
        password = checked.password;
    }
    ProgressReset progressReset(ui);
    const JoinEnd end = JoinIntoFile(state, ui, settled.restoredPath, settled.replacing, password);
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
