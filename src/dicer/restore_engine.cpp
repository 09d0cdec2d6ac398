/*
 * Restores a diced set into one file: checks the set, settles the questions for the user, joins
 * the members and reports the outcome. Everything that can be refused comes before JoinIntoFile
 * opens the target, so a refusal leaves an existing file untouched. CheckDicedSet must run first,
 * as it fills in the header and the member count that the later steps read.
 */
#include "dicer/restore_engine.h"

#include "common/path_text.h"
#include "dicer/member_lookup.h"
#include "dicer/disk_file.h"
#include "dicer/done_report.h"
#include "dicer/file_times.h"
#include "dicer/restore_target.h"
#include "dicer/set_join.h"
#include "protect/restore_password.h"

namespace quarvel {

namespace {

const Message kRestoredCorrupted{"Warning!\r\nRestored file is corrupted.You may wish to try restoring file again.",
                                 "Error", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok};

// Joins the set into restoredPath under the busy cursor and the wait text; returns whether the
// result passed its checks and holds the restored name.
bool JoinIntoFile(const JobState& state, UserDialogue& ui, const std::string& restoredPath, bool replacing,
                  const std::string& password) {
    // Cursor and wait text last until this function returns, so both are gone before RestoreFile
    // shows the result.
    BusyCursor busy(ui);
    WaitText wait(ui, "Restoring files...please wait...");
    // The last member's times are the source's; taken before reading it moves its access time.
    SavedFileTimes times;
    CopyFileTimes(FindDicedMember(state.DicedBase, state.DicedCount), "", times);

    RestoreTarget target(restoredPath, replacing);
    FileSink sink(target.file());
    const JoinReport report = JoinSet(state, ui, password, sink, &wait);
    const bool whole = JoinIsWhole(report, state.Header);
    const bool holdsResult = target.finish(whole);
    // Set after finish has closed the file, since later writes would move the modification time
    // again, and since a replaced file has its final name only from then on.
    if (holdsResult) CopyFileTimes("", restoredPath, times);
    // Both are needed: finish returns true for a new file even when the join was not whole.
    return whole && holdsResult;
}

}  // namespace

JobOutcome RestoreFile(JobState& state, UserDialogue& ui, const std::string& targetFolder) {
    if (!CheckDicedSet(state, ui)) return JobOutcome::Refused;
    const std::string folder = WithTrailingSeparator(targetFolder);
    const std::string restoredPath = folder + FileNamePart(state.DicedBase);
    const bool replacing = FileExists(restoredPath);
    if (replacing && !ConfirmOverwrite(ui, restoredPath)) return JobOutcome::Refused;

    std::string password;
    // The header's check value lets a wrong password be turned down before any payload is read.
    // Without a password the string stays empty and JoinSet builds no scrambler.
    if (state.Header.HasPassword) {
        const RestorePassword typed =
            AskRestorePassword(ui, FindDicedMember(state.DicedBase, 1), state.Header.PasswordCheck);
        if (!typed.accepted) return JobOutcome::Refused;
        password = typed.password;
    }

    ProgressReset progressReset(ui);
    if (JoinIntoFile(state, ui, restoredPath, replacing, password)) return ReportDone(ui, folder);
    ui.showMessage(kRestoredCorrupted);
    return JobOutcome::Failed;
}

}  // namespace quarvel
