// Recovery data in the window: the Options menu's choice of how much, its line in the dice
// plan, making it inside the dice job, and the offer to rebuild a set before it is restored.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <cstdio>
#include <optional>

#include "app/frm_main.h"
#include "common/job_cancel.h"
#include "common/path_text.h"
#include "dicer/diced_name.h"
#include "recovery/par2_reader.h"
#include "recovery/recovery_check.h"
#include "recovery/recovery_creator.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_in_job.h"
#include "recovery/recovery_names.h"
#include "recovery/recovery_repair.h"

namespace quarvel {

namespace {

constexpr const char* kRecoveryCaption = "Recovery Data";
constexpr int32_t kRecoveryChoices[] = {0, 1, 2, 3, 4, 5, 10};

QString WorthText(int32_t worth) {
    if (worth == 0) return "None";
    return QString::number(worth) + (worth == 1 ? " Diced File's Worth" : " Diced Files' Worth");
}

// The menu item's caption: its access key is its first character, but for 10, whose "1" the
// item above has.
QString WorthCaption(int32_t worth) {
    QString caption = WorthText(worth);
    caption.insert(worth == 10 ? 1 : 0, '&');
    return caption;
}

Message Question(const std::string& text) {
    return Question(MessageKind::ConfirmRepair, text, kRecoveryCaption);
}

Message Failure(const std::string& text) {
    return Note(text, kRecoveryCaption, MessageIcon::Warning);
}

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

}  // namespace

void TFrmMain::BuildRecoveryMenu() {
    MnuRecovery = new QMenu("&Recovery Data", this);
    MnuRecovery->setObjectName("MnuRecovery");
    MnuOptions->addMenu(MnuRecovery);
    auto* group = new QActionGroup(MnuRecovery);
    for (int32_t worth : kRecoveryChoices) {
        QAction* action = MnuRecovery->addAction(WorthCaption(worth));
        action->setObjectName(QString("MnuRecovery%1").arg(worth));
        action->setData(worth);
        action->setCheckable(true);
        action->setChecked(worth == 0);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this] {
            if (LblRecovery != nullptr) ShowRecoveryPlan(LblRecovery->isVisibleTo(PnlFileInfo));
        });
    }
}

// The choice, held to the diced files of the plan on show: it cannot outnumber them.
int32_t TFrmMain::RecoveryWorth() const {
    int32_t worth = 0;
    for (const QAction* action : MnuRecovery->actions())
        if (action->isChecked()) worth = action->data().toInt();
    return state_.DicedCount > 0 ? std::min(worth, state_.DicedCount) : worth;
}

// The plan's line, beside the number of diced files; made on first use, as the panel comes after the menu.
void TFrmMain::ShowRecoveryPlan(bool shown) {
    if (LblRecovery == nullptr) {
        LblRecovery = new QLabel(PnlFileInfo);
        LblRecovery->setObjectName("LblRecovery");
        LblRecovery->move(100, 139);  // on the row of the number of diced files it is counted in
    }
    LblRecovery->setVisible(shown);
    const int32_t worth = RecoveryWorth();
    SetLabel(LblRecovery, worth == 0 ? QString("Recovery data: none") : "Recovery data: " + WorthText(worth).toLower());
}

// The recovery data the menu asks for, to be made inside the dice job on its worker thread, so
// that it is written before the job tells its end; none when the menu asks for none.
std::unique_ptr<WrittenSetObserver> TFrmMain::RecoveryForDice() const {
    const int32_t worth = RecoveryWorth();
    if (worth == 0) return nullptr;
    const std::string base = WithTrailingSeparator(state_.TargetFolder, environment_.rules) +
                             FileNamePart(state_.SourceFile, environment_.rules);
    return std::make_unique<recovery::RecoveryInJob>(
        recovery::PlanForDicedSet(base, state_.DicedCount, state_.DiceSize, worth));
}

// Before a restore: when recovery data lies beside the set and shows diced files missing or
// damaged that it can bring back, offers to rebuild them. Without recovery data, or when it
// cannot help, nothing is asked and the restore meets the set as it is. Reading the set against
// its recovery data and rebuilding it read the whole set: each runs as a job, off this thread.
bool TFrmMain::OfferRebuild() {
    const std::vector<std::string> files = recovery::FindRecoveryFiles(state_.DicedBase);
    if (files.empty()) return true;
    std::optional<recovery::RecoverySet> set;
    std::optional<recovery::SetCheck> check;
    const std::string folder = FolderPart(state_.DicedBase, environment_.rules);
    const JobOutcome looked = RunJob(
        [&](UserDialogue& ui) {
            BusyCursor busy(ui);
            set = recovery::ReadRecoverySet(files);
            if (!set->complete()) return JobOutcome::Done;
            check = recovery::CheckAgainstRecovery(*set, folder);
            return check->cancelled ? JobOutcome::Cancelled : JobOutcome::Done;
        },
        kRestoreCancelledText);
    if (looked == JobOutcome::Cancelled) return false;
    if (!check || check->whole() || !check->repairable()) return true;
    if (Ui().showMessage(Question(DamageText(*check))) != MessageAnswer::Yes) return true;

    recovery::RepairResult result;
    const JobOutcome rebuilt = RunJob(
        [&](UserDialogue& ui) {
            BusyCursor busy(ui);
            WaitText wait(ui, "Rebuilding diced files...please wait...");
            // A rebuild is not cut short (half done, it would leave damaged files aside and
            // others missing); a cancel meanwhile stops the restore that was to follow.
            result = recovery::RepairSet(*set, *check);
            return JobCancelRequested() ? JobOutcome::Cancelled : JobOutcome::Done;
        },
        kRestoreCancelledText);
    keptAside_.insert(keptAside_.end(), result.keptAside.begin(), result.keptAside.end());
    if (rebuilt == JobOutcome::Cancelled) return false;
    if (!result.repaired) Ui().showMessage(Failure("The set could not be rebuilt from its recovery data."));
    return true;
}

// Once the rebuilt set has restored whole (its own CRC-32 check), the damaged copies have served.
void TFrmMain::DropKeptAside() {
    for (const std::string& aside : keptAside_) std::remove(aside.c_str());
    keptAside_.clear();
}

}  // namespace quarvel
