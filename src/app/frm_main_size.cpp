// The diced file size of the plan on show: a size that does not suit the source is shown with
// the plan, its count marked, and the smallest size that fits offered on the panel; a size taken
// is kept for the next run.
#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <variant>

#include "app/dice_payload.h"
#include "app/frm_main.h"
#include "app/kept_dice_size.h"
#include "app/shown_size.h"
#include "common/command_boundary.h"
#include "jobs/dice_plan.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {

const QColor kMarked(176, 0, 0);
constexpr int kButtonRight = 393;  // the right edge of the panel's Change... buttons
constexpr int kButtonGap = 6;
constexpr int kPanelMargin = 12;

}  // namespace

// Red in the colour the label is painted with (a label on the panel takes the button text's) and
// in the window text's; the panel's own colours when not marked.
void TFrmMain::MarkLabel(QLabel* label, bool marked) {
    QPalette palette;
    if (marked)
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, label->foregroundRole()})
            palette.setColor(role, kMarked);
    label->setPalette(palette);
}

void TFrmMain::BuildSizeFault() {
    LblSizeFault = new QLabel(PnlFileInfo);
    LblSizeFault->setObjectName("LblSizeFault");
    LblSizeFault->move(100, 139);  // on the row of the count it speaks of, where the recovery line is
    BtnUseFittingSize = new QPushButton(PnlFileInfo);
    BtnUseFittingSize->setObjectName("BtnUseFittingSize");
    BtnUseFittingSize->setAutoDefault(true);  // Enter takes it, as Space does, while it has the focus
    connect(BtnUseFittingSize, &QPushButton::clicked, this, [this] {
        RunCommand(Ui(), [this] { TakeDiceSize(BtnUseFittingSize->property("diceSize").toLongLong()); });
    });
}

void TFrmMain::ShowSizeFault(DiceSizeFault fault) {
    if (LblSizeFault == nullptr) BuildSizeFault();
    const bool shown = fault != DiceSizeFault::None;
    const std::optional<int64_t> fitting =
        fault == DiceSizeFault::TooManyFiles ? SmallestFittingDiceSize(DicePayloadSize(state_))
                                             : std::nullopt;
    MarkLabel(LblDicedFileNumber, shown);
    MarkLabel(LblSizeFault, shown);
    LblDicedFileNumber->setToolTip(
        shown ? CoreText(DiceSizeFaultRefusal(fault, state_.SourceSize)).replace("\r\n", "\n")
              : QString());
    if (shown && LblRecovery != nullptr) LblRecovery->hide();  // its place on the row is taken

    BtnUseFittingSize->setVisible(fitting.has_value());
    int lineEnd = PnlFileInfo->width() - kPanelMargin;
    if (fitting) {
        BtnUseFittingSize->setText(tr("Use %1").arg(CoreText(DiceSizePhrase(*fitting))));
        BtnUseFittingSize->setProperty("diceSize", QVariant::fromValue<qint64>(*fitting));
        const QSize hint = BtnUseFittingSize->sizeHint();
        const int width = std::max(61, hint.width());
        BtnUseFittingSize->setGeometry(kButtonRight - width, 128, width, std::max(21, hint.height()));
        BtnUseFittingSize->raise();
        BtnUseFittingSize->setFocus();
        lineEnd = BtnUseFittingSize->x() - kButtonGap;
    }
    LblSizeFault->setMaximumWidth(lineEnd - LblSizeFault->x());
    SetLabel(LblSizeFault, fault == DiceSizeFault::TooManyFiles ? CoreText(TooManyFilesLine(kMaxDicedFiles))
                                                                 : CoreText(kTooSmallText));
    LblSizeFault->setVisible(shown);
    SetCommands(!shown, false);
}

bool TFrmMain::DicePlanShown() const { return PnlFileInfo->isVisibleTo(this) && !MnuRestore->isEnabled(); }

// With a dice plan on show the new size must suit it and recounts its diced files, a size that
// mends the plan's fault putting Dice back; otherwise the size is only kept for the next plan.
void TFrmMain::TakeDiceSize(int64_t size) {
    if (!DicePlanShown()) {
        state_.DiceSize = size;
        KeepDiceSize(size);
        return;
    }
    const auto outcome = ResizeDicePlan(DicePayloadSize(state_), size);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        ShowRefusal(*refusal);
        return;
    }
    const DiceCount& dice = std::get<DiceCount>(outcome);
    state_.DiceSize = size;
    KeepDiceSize(size);
    state_.DicedCount = dice.count;
    state_.LastDicedSize = dice.lastSize;
    SetLabel(LblDicedFileSize, QString::number(state_.DiceSize));
    SetLabel(LblDicedFileNumber, NumberShown(state_.DicedCount));
    Ui().setProgressMaximum(state_.DicedCount);
    if (LblSizeFault != nullptr && LblSizeFault->isVisibleTo(PnlFileInfo)) {
        ShowSizeFault(DiceSizeFault::None);
        ShowRecoveryPlan(true);
    }
}

}  // namespace quarvel
