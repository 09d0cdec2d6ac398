// Recovery data in the window: the Options menu's choice of how much, its line in the dice
// plan, and making it inside the dice job. Rebuilding a set from it: frm_main_rebuild.cpp.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include "app/frm_main.h"
#include "app/shown_size.h"
#include "common/path_text.h"
#include "recovery/recovery_creator.h"
#include "recovery/recovery_in_job.h"

namespace quarvel {

namespace {

constexpr int32_t kRecoveryChoices[] = {0, 1, 2, 3, 4, 5, 10};

// The plan's line for it.
QString WorthLine(int32_t worth) {
    if (worth == 0) return TFrmMain::tr("Recovery data: none");
    return (worth == 1 ? TFrmMain::tr("Recovery data: %1 diced file's worth")
                       : TFrmMain::tr("Recovery data: %1 diced files' worth"))
        .arg(NumberShown(worth));
}

// The menu item's caption: its access key is its number's first digit, but for 10, whose "1" the
// item above has; the key stays on the number wherever a language puts it.
QString WorthCaption(int32_t worth) {
    if (worth == 0) return TFrmMain::tr("&None");
    QString number = NumberShown(worth);
    number.insert(worth == 10 ? 1 : 0, '&');
    return (worth == 1 ? TFrmMain::tr("%1 Diced File's Worth") : TFrmMain::tr("%1 Diced Files' Worth")).arg(number);
}

}  // namespace

void TFrmMain::BuildRecoveryMenu() {
    MnuRecovery = new QMenu(tr("&Recovery Data"), this);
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
    SetLabel(LblRecovery, WorthLine(worth));
}

// The recovery data the menu asks for, to be made inside the dice job on its worker thread, so
// that it is written before the job tells its end. With none asked for, the job still removes
// the set's old recovery files, which describe the diced files it replaces.
std::unique_ptr<WrittenSetObserver> TFrmMain::RecoveryForDice() const {
    const int32_t worth = RecoveryWorth();
    const std::string base = WithTrailingSeparator(state_.TargetFolder, environment_.rules) +
                             FileNamePart(state_.SourceFile, environment_.rules);
    recovery::RecoveryPlan plan = recovery::PlanForDicedSet(base, state_.DicedCount, state_.DiceSize, worth);
    plan.sync = state_.FlushToDevice;
    return std::make_unique<recovery::RecoveryInJob>(std::move(plan));
}

}  // namespace quarvel
