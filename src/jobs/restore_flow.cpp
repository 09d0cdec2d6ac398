/*
 * Settles what a restore needs before its first byte is copied, and remembers earlier checks so
 * that they need not be repeated. A set check and a recovery check are each stored with stamps of
 * the files they rest on, and count again only while the base name matches and freshly taken
 * stamps equal the stored ones. settle() starts from the set check, remembered or made anew, then
 * fills in a SettledRestore, ending at the first refusal or declined question. It does not consult
 * the recovery check.
 */
#include "jobs/restore_flow.h"

#include "common/path_text.h"
#include "files/disk_file.h"
#include "files/file_messages.h"
#include "format/diced_set.h"
#include "format/set_check.h"
#include "protect/restore_password.h"
#include "protect/set_password.h"
#include "recovery/recovery_names.h"

namespace quarvel {

namespace {

// The set's members as the set check found them, in order.
std::vector<std::string> MemberPaths(const std::string& dicedBase, int32_t count) {
    std::vector<std::string> paths;
    // Members are numbered from 1: a count of 3 gives members 1, 2 and 3, a count of 0 an empty
    // list.
    for (int32_t k = 1; k <= count; ++k) paths.push_back(FindDicedMember(dicedBase, k));
    return paths;
}

// The recovery files beside the set, those that may be read and those refused alike, then the
// files its recovery data was checked against.
std::vector<std::string> RecoveryPaths(const std::string& dicedBase, const std::vector<std::string>& members) {
    // The search runs anew on each call, so a recovery file that came or went since the last one
    // changes the list that gets stamped.
    const recovery::RecoveryFiles found = recovery::FindRecoveryFiles(dicedBase);
    std::vector<std::string> paths = found.usable;
    for (const recovery::RecoveryFiles::Refused& refused : found.refused) paths.push_back(refused.path);
    paths.insert(paths.end(), members.begin(), members.end());
    return paths;
}

// A piece adds up to two paths: one with both path and foundAt set gives two, one with neither
// gives none.
std::vector<std::string> CheckedPieces(const recovery::SetCheck& check) {
    std::vector<std::string> paths;
    for (const recovery::PieceCheck& piece : check.pieces) {
        if (!piece.path.empty()) paths.push_back(piece.path);
        if (!piece.foundAt.empty()) paths.push_back(piece.foundAt);
    }
    return paths;
}

// Why the restored name cannot be written, when what stands there is not a regular file (a link,
// a FIFO, a folder): such an entry is never opened, nor replaced.
std::optional<Refusal> TargetRefusal(const std::string& restoredPath, bool& replacing) {
    const Entry entry = LookAt(restoredPath);
    // Set before the refusal test, so the caller's flag is written on either way out.
    replacing = entry.kind == EntryKind::Regular;
    if (const int refusal = entry.refusal(); refusal != 0)
        return CantWriteMessage(restoredPath, refusal, kRestoreRefusalCaption, MessageIcon::Information);
    return std::nullopt;
}

}  // namespace

bool RestoreFlow::checkSet(JobState& state, UserDialogue& ui) {
    // The old result goes first, so a check that fails leaves nothing for stillChecked() to
    // accept.
    checked_.reset();
    if (!CheckDicedSet(state, ui)) return false;
    checked_ = CheckedSet{state.DicedBase, state.Header, state.DicedCount,
                          FileStamps::Of(MemberPaths(state.DicedBase, state.DicedCount))};
    return true;
}

bool RestoreFlow::stillChecked(JobState& state) const {
    if (!checked_ || checked_->dicedBase != state.DicedBase) return false;
    // The remembered count is used, as state's may belong to another set by now; state is written
    // only once both tests have passed.
    if (FileStamps::Of(MemberPaths(checked_->dicedBase, checked_->count)) != checked_->members) return false;
    state.Header = checked_->header;
    state.DicedCount = checked_->count;
    return true;
}

void RestoreFlow::rememberRecoveryCheck(const std::string& dicedBase, RecoveryCheck check) {
    // The order matters: the paths are taken before check is moved from, and stamped before
    // members is.
    std::vector<std::string> members = CheckedPieces(check.findings.check);
    FileStamps files = FileStamps::Of(RecoveryPaths(dicedBase, members));
    recovery_ = FoundRecovery{dicedBase, std::move(check), std::move(members), std::move(files)};
}

const RestoreFlow::RecoveryCheck* RestoreFlow::recoveryCheck(const std::string& dicedBase) const {
    if (!recovery_ || recovery_->dicedBase != dicedBase) return nullptr;
    if (FileStamps::Of(RecoveryPaths(dicedBase, recovery_->members)) != recovery_->files) return nullptr;
    // Points into recovery_, so the next rememberRecoveryCheck() ends its use.
    return &recovery_->check;
}

std::variant<SettledRestore, JobOutcome> RestoreFlow::settle(JobState& state, UserDialogue& ui,
                                                             const std::string& targetFolder,
                                                             const RestoreAnswers& given) {
    if (!stillChecked(state) && !checkSet(state, ui)) return JobOutcome::Refused;
    // Lengths off the layout are damage, refused before anything is asked, read or written.
    if (const std::optional<Refusal> refusal = LayoutRefusal(state)) {
        ui.showRefusal(*refusal);
        return JobOutcome::Refused;
    }
    SettledRestore settled;
    settled.targetFolder = targetFolder;
    // A path given in advance replaces folder and name together; targetFolder still goes to the
    // engine, which reports it when done.
    settled.restoredPath = given.restoredPath.value_or(WithTrailingSeparator(targetFolder) + FileNamePart(state.DicedBase));
    settled.password = given.password;
    settled.stream = given.stream;
    // With a stream, replacing stays false and no file name is looked at.
    if (!settled.stream) {
        if (const std::optional<Refusal> refusal = TargetRefusal(settled.restoredPath, settled.replacing)) {
            ui.showRefusal(*refusal);
            return JobOutcome::Refused;
        }
        if (settled.replacing && !given.overwriteConfirmed && !ConfirmOverwrite(ui, settled.restoredPath))
            return JobOutcome::Declined;
    }
    // Tested before HasPassword, as in RestoreSettled(); payloadBound stays 0 here, since the
    // engine opens an encrypted set without it.
    if (IsEncryptedSet(state.Header)) {
        if (!settled.password) settled.password = AskRestorePasswordText(ui);
        return settled;
    }
    if (!state.Header.HasPassword) return settled;
    // Comes before the password question, so nobody types a password for a set that is then
    // refused.
    const std::optional<uint64_t> bound = SealedPayloadBound(state, ui);
    if (!bound) return JobOutcome::Refused;
    settled.payloadBound = *bound;
    if (!settled.password) settled.password = AskRestorePasswordText(ui);
    return settled;
}

}  // namespace quarvel
