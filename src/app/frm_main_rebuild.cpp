// Rebuilding a set from its recovery data before it is restored: the check of the set against
// the recovery data and the rebuild are jobs like a restore (wait text, a moving bar, Cancel),
// and a cancelled rebuild leaves the folder as it found it.
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <algorithm>
#include <optional>
#include <utility>

#include "app/frm_main.h"
#include "common/job_cancel.h"
#include "common/path_text.h"
#include "recovery/recovery_findings.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_names.h"
#include "jobs/repair_and_check.h"
#include "jobs/repair_offer.h"
#include "jobs/set_recovery.h"

namespace quarvel {

namespace {

constexpr const char* kCheckCancelledText = QV_TEXT("Quarvel", "Checking cancelled. Nothing was changed.");
constexpr const char* kRebuildCancelledText = QV_TEXT("Quarvel", "Rebuilding cancelled. Nothing was changed.");
constexpr int kBarSteps = 100;  // the most steps a pass is shown in

Message Failure(const std::string& text) { return Note(text, kRecoveryCaption, MessageIcon::Warning); }

// The progress bar named for a pass of its own while the pass runs, and as it was after.
class BarName {
public:
    BarName(QProgressBar* bar, const QString& name) : bar_(bar), was_(bar->accessibleName()) {
        bar_->setAccessibleName(name);
    }
    ~BarName() { bar_->setAccessibleName(was_); }
    BarName(const BarName&) = delete;
    BarName& operator=(const BarName&) = delete;

private:
    QProgressBar* bar_;
    QString was_;
};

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
    SetLabel(Label1, tr("Restored file name:"));
    SetLabel(Label5, tr("Restored file size:"));
    ShowDiceRows(false);
    SetPathLabel(LblFileName, FileNamePart(state_.DicedBase, environment_.rules));
    SetLabel(LblFileSize, doing);
    SetPathLabel(LblTargetFolder, FolderPart(state_.DicedBase, environment_.rules));
    MarkTargetFolder(std::nullopt);
    SetLabel(LblDicedFileNumber, doing);
    PnlFileInfo->show();
}

// Before a restore: when recovery data lies beside the set, describes it and shows diced files
// missing or damaged that it can bring back, offers to rebuild them. Without such data, or when
// it cannot help, nothing is asked and the restore meets the set as it is. What flow found when
// the set was opened is not looked for again while the files are as they were. Unless the set's
// own plan is on show, the panel shows the set at work meanwhile. False when the user cancelled:
// the folder is as it was, and the restore goes no further.
bool TFrmMain::OfferRebuild(RestoreFlow& flow, bool planOnShow) {
    if (recovery::FindRecoveryFiles(state_.DicedBase).usable.empty()) return true;
    const RestoreFlow::RecoveryCheck* known = flow.recoveryCheck(state_.DicedBase);
    if (known == nullptr) {
        std::optional<RestoreFlow::RecoveryCheck> found = CheckRecoveryData(planOnShow);
        if (!found) return false;
        flow.rememberRecoveryCheck(state_.DicedBase, std::move(*found));
        known = flow.recoveryCheck(state_.DicedBase);
    }
    if (known == nullptr || !known->offersRebuild) return true;
    if (!ConfirmRebuild(Ui(), known->findings.check)) return true;

    if (!planOnShow) ShowSetAtWork(tr("Rebuilding..."));
    const recovery::RecoveryFindings findings = known->findings;
    return RebuildFromRecovery(flow, findings);
}

// The check of the set against its recovery data, as a job; nothing when the user cancelled it.
std::optional<RestoreFlow::RecoveryCheck> TFrmMain::CheckRecoveryData(bool planOnShow) {
    const int planSteps = ProgressBar1->maximum();
    const auto barBack = qScopeGuard([this, planSteps] { Ui().setProgressMaximum(planSteps); });
    if (!planOnShow) ShowSetAtWork(tr("Checking..."));
    const BarName name(ProgressBar1, tr("Checking progress"));
    std::optional<recovery::RecoveryFindings> findings;
    const JobOutcome looked = RunJob(
        [&](UserDialogue& ui) {
            BusyCursor busy(ui);
            WaitText wait(ui, QV_TEXT("Quarvel", "Checking diced files...please wait..."));
            BarProgress bar(ui);
            findings = FindSetRecovery(state_.DicedBase, {}, bar.report());
            // A cancel that came as the check ended is a cancel all the same: nothing more is asked.
            return JobCancelRequested() ? JobOutcome::Cancelled : JobOutcome::Done;
        },
        kCheckCancelledText);
    if (looked == JobOutcome::Cancelled) return std::nullopt;
    if (!findings) return RestoreFlow::RecoveryCheck{};
    const bool offers = RepairOfferFor(*findings) == RepairOffer::Rebuild;
    return RestoreFlow::RecoveryCheck{std::move(*findings), offers};
}

// Rebuilds the set, checks an unsealed one end to end at once (a sealed one is checked by its
// restore, which has its password) and puts everything back when it fails or cannot be judged;
// false when the user cancelled, which puts everything back too.
bool TFrmMain::RebuildFromRecovery(RestoreFlow& flow, const recovery::RecoveryFindings& findings) {
    const int planSteps = ProgressBar1->maximum();
    const auto barBack = qScopeGuard([this, planSteps] { Ui().setProgressMaximum(planSteps); });
    const BarName name(ProgressBar1, tr("Rebuilding progress"));
    recovery::RepairOutcome outcome;
    bool cancelled = false;
    RunJob(
        [&](UserDialogue& ui) {
            BusyCursor busy(ui);
            WaitText wait(ui, QV_TEXT("Quarvel", "Rebuilding diced files...please wait..."));
            std::optional<BarProgress> bar;  // the rebuild's steps; the check shows its own
            bar.emplace(ui);
            const recovery::RepairSettings settings{recovery::DefaultMemoryCap(), state_.FlushToDevice, bar->report()};
            outcome = recovery::RepairAndCheck(findings.set, findings.check, settings, [&] {
                bar.reset();
                // A cancel that came as the last file went into place means nothing changed, as asked.
                const recovery::RebuiltSetCheck checked = recovery::CheckRebuiltSet(state_.DicedBase, ui, std::nullopt);
                return JobCancelRequested() ? recovery::RebuiltSetCheck::NotMade : checked;
            });
            cancelled = JobCancelRequested() || outcome.end == recovery::RepairEnd::Cancelled;
            return cancelled ? JobOutcome::Cancelled : JobOutcome::Done;
        },
        kRebuildCancelledText);
    if (cancelled) return false;
    if (outcome.end == recovery::RepairEnd::ShortOfRecovery) {
        Ui().showNote(Failure(QV_TEXT("Quarvel", "The set could not be rebuilt from its recovery data.")));
        return true;
    }
    if (outcome.end == recovery::RepairEnd::PutBack) {
        Ui().showNote(Failure(PutBackText(outcome.check)));
        return true;
    }
    // Checked whole, the damaged files have gone; else they stay aside until the set has restored
    // whole. Either way every diced file now matches the recovery data: nothing more to offer.
    keptAside_.insert(keptAside_.end(), outcome.keptAside.begin(), outcome.keptAside.end());
    flow.rememberRecoveryCheck(state_.DicedBase, RestoreFlow::RecoveryCheck{findings, false});
    Ui().showNote(RebuiltNote(outcome.result));
    return true;
}

// Once the rebuilt set has restored whole (its own CRC-32 check), the damaged copies have served.
void TFrmMain::DropKeptAside() {
    recovery::DropKeptAside(keptAside_);
    keptAside_.clear();
}

}  // namespace quarvel
