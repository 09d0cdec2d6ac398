#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quarvel::testing {

// Plays the user in a modal dialog that the code under test opens with exec(): as soon as the
// dialog shows, `act` runs inside its event loop and should close it. A dialog that `act`
// leaves open is rejected, so that a faulty command cannot hang the test; leftOpen() tells.
class ModalAnswer {
public:
    ModalAnswer(QWidget* dialog, std::function<void()> act) : dialog_(dialog), act_(std::move(act)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool ran() const { return ran_; }
    bool leftOpen() const { return leftOpen_; }

private:
    void poll() {
        if (!dialog_->isVisible()) return;
        timer_.stop();
        ran_ = true;
        act_();
        if (dialog_->isVisible()) {
            leftOpen_ = true;
            dialog_->close();
        }
    }

    QWidget* dialog_;
    std::function<void()> act_;
    QTimer timer_;
    bool ran_ = false;
    bool leftOpen_ = false;
};

// Runs action on the modal dialog named name as soon as it is up, for a dialog the code under
// test makes itself. Should the action leave the dialog open (a failed check returns early), it
// is rejected, so that the test goes on.
inline void WhenShown(const QString& name, std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != name) return;
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> shown = modal;
        action(modal);
        if (auto* dialog = qobject_cast<QDialog*>(shown.data()); dialog && dialog->isVisible()) dialog->reject();
    });
    timer->start();
}

}  // namespace quarvel::testing
