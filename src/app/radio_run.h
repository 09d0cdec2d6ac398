#pragma once
#include <QObject>
#include <QList>

class QAbstractButton;

namespace quarvel {

// Radio buttons that work as one group though they cannot share a QButtonGroup (a button belongs
// to one group at most): the arrow keys move along them in their order and choose the one they
// reach, as in a group, and Tab stops only at the chosen one. Each button keeps its own signals;
// the run only moves the focus and clicks.
class RadioRun : public QObject {
public:
    RadioRun(QList<QAbstractButton*> buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOneTabStop();

    QList<QAbstractButton*> buttons_;
};

}  // namespace quarvel
