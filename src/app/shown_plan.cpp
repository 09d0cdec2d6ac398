/*
 * Records the state of the window's file panel, four job commands and progress range on
 * construction, and the destructor restores it unless keep() was called. It holds plain pointers
 * and a reference, so the window and those controls must outlive it.
 */
#include "app/shown_plan.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "app/frm_main.h"

namespace quarvel {

ShownPlan::ShownPlan(TFrmMain& window)
    : window_(window),
      panelShown_(window.PnlFileInfo->isVisibleTo(&window)),
      progressMaximum_(window.ProgressBar1->maximum()) {
    for (QWidget* widget : window.PnlFileInfo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<QLabel*>(widget);
        // isVisibleTo ignores whether the panel itself is hidden; isVisible would record every
        // child of a hidden panel as hidden.
        controls_.push_back(Control{widget, widget->isVisibleTo(window.PnlFileInfo), label ? label->text() : QString(),
                                    widget->toolTip(), widget->testAttribute(Qt::WA_SetPalette), widget->palette()});
    }
    // Actions and buttons share no enabled setter in a common base, but both have the property.
    for (QObject* command : std::initializer_list<QObject*>{window.MnuDice, window.TlbtnDice, window.MnuRestore,
                                                            window.TlbtnRestore})
        commands_.emplace_back(command, command->property("enabled").toBool());
}

ShownPlan::~ShownPlan() {
    if (!kept_) putBack();
}

void ShownPlan::putBack() {
    window_.PnlFileInfo->hide();
    for (const Control& control : controls_) {
        if (auto* label = qobject_cast<QLabel*>(control.widget)) {
            label->setText(control.text);
            label->adjustSize();
        }
        control.widget->setToolTip(control.toolTip);
        // An empty palette lets the control inherit its colours again.
        control.widget->setPalette(control.ownPalette ? control.palette : QPalette());
        control.widget->setVisible(control.visible);
    }
    for (auto& [command, enabled] : commands_) command->setProperty("enabled", enabled);
    window_.ProgressBar1->setMaximum(progressMaximum_);
    window_.PnlFileInfo->setVisible(panelShown_);
}

}  // namespace quarvel
