#include "app/shown_focus.h"

#include <QEvent>
#include <QWidget>

namespace quarvel {

namespace {

// Lives as long as its form and marks it each time it shows.
class FocusShownOnShow : public QObject {
public:
    explicit FocusShownOnShow(QWidget* form) : QObject(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

}  // namespace

void ShowFocusOnOpening(QWidget* form) { new FocusShownOnShow(form); }

}  // namespace quarvel
