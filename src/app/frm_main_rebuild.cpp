// Rebuilding a set from its recovery data before it is restored: the check of the set against
// the recovery data and the rebuild are jobs like a restore (wait text, a moving bar, Cancel),
// and a cancelled rebuild leaves the folder as it found it.
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/frm_main.h"
#include "common/job_cancel.h"
#include "common/path_text.h"
#include "recovery/par2_reader.h"
#include "recovery/recovery_check.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_names.h"
#include "recovery/recovery_repair.h"

namespace quarvel {

namespace {

constexpr const char* kRecoveryCaption = "Recovery Data";
constexpr const char* kCheckCancelledText = "Checking cancelled. Nothing was changed.";
constexpr const char* kRebuildCancelledText = "Rebuilding cancelled. Nothing was changed.";
constexpr int kBarSteps = 100;  // the most steps a pass is shown in

Message Question(const std::string& text) { return Question(MessageKind::ConfirmRepair, text, kRecoveryCaption); }

Message Failure(const std::string& text) { return Note(text, kRecoveryCaption, MessageIcon::Warning); }

// "NAME is missing." for one file, a count for several.
std::string DamageText(const recovery::SetCheck& check) {
    std::vector<const recovery::PieceCheck*> broken;
    for (const recovery::PieceCheck& piece : check.pieces)
        if (piece.state != recovery::PieceState::Whole) broken.push_back(&piece);
    if (broken.size() == 1) {
        const recovery::PieceCheck& piece = *broken.front();
        const char* what = piece.state == recovery::PieceState::Damaged ? " is damaged." : " is missing.";
        return piece.path + what + "\r\nRebuild it from the recovery data?";
    }
    return std::to_string(broken.size()) + " diced files are missing or damaged.\r\nRebuild them from the recovery data?";
}

// A pass's progress, told in steps of its own, shown on the bar in at most kBarSteps steps; the
// bar is back at 0 when the pass ends, however it ends.
class BarProgress {
public:
    explicit BarProgress(UserDialogue& ui) : ui_(ui), reset_(ui) {}
    recovery::RecoveryProgress report() {
        return [this](uint64_t done, uint64_t total) { show(done, total); };
    }

private:
    void show(uint64_t done, uint64_t total) {
        if (total == 0) return;
        if (maximum_ == 0) {
            maximum_ = static_cast<int>(std::min<uint64_t>(total, kBarSteps));
            ui_.setProgressMaximum(maximum_);
        }
        const auto reached = static_cast<int>(std::min(done, total) * static_cast<uint64_t>(maximum_) / total);
        for (; shown_ < reached; ++shown_) ui_.stepProgress();
    }

    UserDialogue& ui_;
    ProgressReset reset_;
    int maximum_ = 0;
    int shown_ = 0;
};

}  // namespace

// The set being opened, while it is checked or rebuilt before its plan can be made: its name and
// folder, and what is being done where the numbers only the set check can vouch for will go.
void TFrmMain::ShowSetAtWork(const QString& doing) {
    SetCommands(false, false);
    PnlFileInfo->hide();
    SetLabel(Label1, "Restored file name:");
    SetLabel(Label5, "Restored file size:");
    ShowDiceRows(false);
    SetPathLabel(LblFileName, FileNamePart(state_.DicedBase, environment_.rules));
    SetLabel(LblFileSize, doing);
    SetPathLabel(LblTargetFolder, FolderPart(state_.DicedBase, environment_.rules));
    MarkTargetFolder(std::nullopt);
    SetLabel(LblDicedFileNumber, doing);
    PnlFileInfo->show();
}

// Before a restore: when recovery data lies beside the set and shows diced files missing or
// damaged that it can bring back, offers to rebuild them. Without recovery data, or when it
// cannot help, nothing is asked and the restore meets the set as it is. Unless the set's own plan
// is on show, the panel shows the set at work meanwhile. False when the user cancelled: the
// folder is as it was, and the restore goes no further.
bool TFrmMain::OfferRebuild(bool planOnShow) {
    const std::vector<std::string> files = recovery::FindRecoveryFiles(state_.DicedBase);
    if (files.empty()) return true;
    const int planSteps = ProgressBar1->maximum();
    const auto barBack = qScopeGuard([this, planSteps] { Ui().setProgressMaximum(planSteps); });

    if (!planOnShow) ShowSetAtWork("Checking...");
    std::optional<recovery::RecoverySet> set;
    std::optional<recovery::SetCheck> check;
    const std::string folder = FolderPart(state_.DicedBase, environment_.rules);
    const JobOutcome looked = RunJob(
        [&](UserDialogue& ui) {
            BusyCursor busy(ui);
            WaitText wait(ui, "Checking diced files...please wait...");
            BarProgress bar(ui);
            set = recovery::ReadRecoverySet(files);
            if (set->complete()) check = recovery::CheckAgainstRecovery(*set, folder, bar.report());
            // A cancel that came as the check ended is a cancel all the same: nothing more is asked.
            return JobCancelRequested() ? JobOutcome::Cancelled : JobOutcome::Done;
        },
        kCheckCancelledText);
    if (looked == JobOutcome::Cancelled) return false;
    if (!check || check->whole() || !check->repairable()) return true;
    if (Ui().showMessage(Question(DamageText(*check))) != MessageAnswer::Yes) return true;

    if (!planOnShow) ShowSetAtWork("Rebuilding...");
    recovery::RepairResult result;
    const JobOutcome rebuilt = RunJob(
        [&](UserDialogue& ui) {
            BusyCursor busy(ui);
            WaitText wait(ui, "Rebuilding diced files...please wait...");
            BarProgress bar(ui);
            try {
                result = recovery::RepairSet(*set, *check, recovery::kDefaultMemoryCap, bar.report());
            } catch (const recovery::RecoveryCancelled&) {
                return JobOutcome::Cancelled;  // what it had changed is put back
            }
            // Cancel came as the last file went into place: what the user asked for is nothing changed.
            if (!JobCancelRequested()) return JobOutcome::Done;
            recovery::UndoRepair(result);
            result = {};
            return JobOutcome::Cancelled;
        },
        kRebuildCancelledText);
    if (rebuilt == JobOutcome::Cancelled) return false;
    keptAside_.insert(keptAside_.end(), result.keptAside.begin(), result.keptAside.end());
    if (!result.repaired) Ui().showMessage(Failure("The set could not be rebuilt from its recovery data."));
    return true;
}

// Once the rebuilt set has restored whole (its own CRC-32 check), the damaged copies have served.
void TFrmMain::DropKeptAside() {
    for (const std::string& aside : keptAside_) std::remove(aside.c_str());
    keptAside_.clear();
}

}  // namespace quarvel
