#pragma once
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

}  // namespace quarvel::testing
