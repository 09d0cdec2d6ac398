// The two plans on the panel: a plan on show with its command enabled, or one message and no
// other change.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <utility>
#include <variant>

#include "app/fitted_path.h"
#include "app/frm_main.h"
#include "app/shown_plan.h"
#include "common/command_boundary.h"
#include "common/path_text.h"
#include "format/diced_set.h"
#include "jobs/dice_plan.h"
#include "jobs/plan_texts.h"
#include "app/shown_size.h"

namespace quarvel {

namespace {

constexpr int kButtonGap = 6;    // between a path and the Change... button beside it
constexpr int kPanelMargin = 12;  // right of a path with no button in its row

}  // namespace

// A path label fits the room up to the Change... button of its row, or up to the panel's margin.
void TFrmMain::SetPathLabel(QLabel* label, const std::string& path) {
    const int end = label == LblTargetFolder ? BtnChangeDir->x() - kButtonGap : PnlFileInfo->width() - kPanelMargin;
    SetLabel(label, FitPath(path, label->fontMetrics(), end - label->x(), environment_.rules));
}

void TFrmMain::ShowRefusal(const Refusal& refusal) {
    Ui().showNote(refusal.note());
}

void TFrmMain::ShowDicePlan(const QString& path) {
    RunCommand(Ui(), [this, &path] {
        ChkPassword->setEnabled(PasswordChosen());
        SyncDiceProtection();  // the plan counts an encrypted payload's bytes
        const auto outcome = PlanDice(path.toStdString(), state_, environment_);
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            ShowRefusal(*refusal);
            return;
        }
        const DicePlan& plan = std::get<DicePlan>(outcome);
        CommitDicePlan(plan, state_);
        Ui().setProgressMaximum(state_.DicedCount);

        SetPathLabel(LblTargetFolder, state_.TargetFolder);
        SetPathLabel(LblFileName, state_.SourceFile);
        SetLabel(LblFileSize, BytesShown(state_.SourceSize));
        SetLabel(LblDicedFileSize, BytesShown(state_.DiceSize));
        SetLabel(LblDicedFileNumber, NumberShown(state_.DicedCount));

        PnlFileInfo->hide();
        SetLabel(Label1, tr("File name:"));
        SetLabel(Label5, tr("File size:"));
        ShowDiceRows(true);
        // A size that does not suit the file leaves the plan on show, its count marked and Dice
        // disabled, with the smallest size that fits offered.
        ShowSizeFault(plan.fault);
        PnlFileInfo->show();
        // A folder this user cannot write to (someone else's, a CD) leaves the plan on show, its
        // folder marked, so that Change... can pick another one; Dice refuses until then.
        PlanTargetTakesFiles(kDiceRefusalCaption);
    });
}

// The set's check, against its recovery data first when it has some, may show the set at work
// on the panel; until the plan is made, what was on show comes back should it not be.
bool TFrmMain::ShowRestorePlan(const QString& folder) {
    bool shown = false;
    RunCommand(Ui(), [this, &folder, &shown] {
        ShownPlan before(*this);
        // The plan on show keeps its own flow until this one comes about.
        RestoreFlow opened;
        if (!OfferRebuild(opened, false)) return;
        if (!opened.checkSet(state_, Ui())) return;
        restoreFlow_ = std::move(opened);
        before.keep();
        shown = true;
        SetCommands(false, true);

        PnlFileInfo->hide();
        SetLabel(Label1, tr("Restored file name:"));
        SetLabel(Label5, tr("Restored file size:"));
        ShowSizeFault(DiceSizeFault::None);
        SetCommands(false, true);
        ShowDiceRows(false);

        SetPathLabel(LblFileName, FileNamePart(state_.DicedBase, environment_.rules));
        // The header's size is unsigned on disk; a top bit set is a size, not a sign.
        SetLabel(LblFileSize, BytesShown(RestoredSize()));
        state_.TargetFolder = folder.toStdString();
        SetPathLabel(LblTargetFolder, state_.TargetFolder);
        SetLabel(LblDicedFileSize, BytesShown(state_.DiceSize));
        SetLabel(LblDicedFileNumber, NumberShown(state_.DicedCount));
        Ui().setProgressMaximum(state_.DicedCount);
        PnlFileInfo->show();
        // The set's own folder may be on a medium this user cannot write to (a CD, a shared
        // folder): the plan stays on show, so that Change... can pick another folder.
        PlanTargetTakesFiles(kRestoreRefusalCaption);
    });
    return shown;
}

void TFrmMain::OpenDicedSet(const std::string& path) {
    const std::string shownBase = state_.DicedBase;
    state_.DicedBase = DicedBaseOf(path);
    if (!ShowRestorePlan(QString::fromStdString(FolderPart(state_.DicedBase, environment_.rules))))
        state_.DicedBase = shownBase;  // the plan on show, if any, keeps its own set
}

}  // namespace quarvel
