#include "app/radio_run.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace quarvel {

RadioRun::RadioRun(QList<QAbstractButton*> buttons, QObject* parent) : QObject(parent), buttons_(std::move(buttons)) {
    for (QAbstractButton* button : buttons_) {
        button->installEventFilter(this);
        connect(button, &QAbstractButton::toggled, this, [this] { keepOneTabStop(); });
    }
    keepOneTabStop();
}

// Up and Left go back, Down and Right on (Left and Right the other way round right to left); the
// first and the last button stay where they are, as in a group.
bool RadioRun::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool rightToLeft = button->layoutDirection() == Qt::RightToLeft;
    int step = 0;
    if (key == Qt::Key_Up || key == (rightToLeft ? Qt::Key_Right : Qt::Key_Left)) step = -1;
    if (key == Qt::Key_Down || key == (rightToLeft ? Qt::Key_Left : Qt::Key_Right)) step = 1;
    if (step == 0) return false;
    for (qsizetype at = buttons_.indexOf(button) + step; at >= 0 && at < buttons_.size(); at += step) {
        QAbstractButton* next = buttons_[at];
        if (!next->isEnabled() || !next->isVisibleTo(next->window())) continue;
        next->setFocus(Qt::TabFocusReason);
        next->click();
        break;
    }
    return true;
}

// Only the chosen button takes Tab; with none chosen, the first does.
void RadioRun::keepOneTabStop() {
    QAbstractButton* stop = buttons_.isEmpty() ? nullptr : buttons_.front();
    for (QAbstractButton* button : buttons_)
        if (button->isChecked()) stop = button;
    for (QAbstractButton* button : buttons_)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace quarvel
