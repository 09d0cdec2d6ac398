// A job's copying runs on a worker thread while the window's event loop keeps going: the window
// repaints, Cancel and Escape stop the job, closing asks first, and every other command is off.
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "app/frm_main.h"
#include "app/job_dialogue.h"
#include "app/window_dialogue.h"
#include "common/command_boundary.h"
#include "common/job_cancel.h"

namespace quarvel {

namespace {

// Turns the given controls off and, when it goes, back to what each was. Disabled controls drop
// their input, so nothing clicked during a job runs after it.
class ControlsOff {
public:
    explicit ControlsOff(std::vector<QObject*> controls) {
        for (QObject* control : controls) {
            was_.emplace_back(control, control->property("enabled").toBool());
            control->setProperty("enabled", false);
        }
    }
    ~ControlsOff() {
        for (auto& [control, enabled] : was_) control->setProperty("enabled", enabled);
    }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    std::vector<std::pair<QObject*, bool>> was_;
};

// On the wait label from the moment Cancel or closing is asked for until the job has cleaned up.
constexpr const char* kStoppingText = QV_TEXT("Quarvel", "Stopping...please wait...");

Message StopAndQuitQuestion() {
    return Question(QV_TEXT("Quarvel", "A job is still running. Stop it and quit?"), kApplicationTitle,
                    MessageIcon::Question, MessageAnswer::No);
}

}  // namespace

std::vector<QObject*> TFrmMain::JobLockedControls() const {
    return {MnuNew,        MnuOpen,           MnuDice,      MnuRestore,   MnuDiceFileSize,
            MnuChngPwrd->menuAction(), MnuRecovery->menuAction(), MnuContents, MnuAbout,
            TlbtnNew,      TlbtnOpen,         TlbtnDice,    TlbtnRestore, BtnChangeDir,
            BtnChangeDiceSize, ChkPassword};
}

JobOutcome TFrmMain::RunJob(const std::function<JobOutcome(UserDialogue&)>& job, const char* cancelledText) {
    ClearJobCancel();
    JobOutcome outcome = JobOutcome::Refused;
    std::exception_ptr failure;
    {
        ControlsOff off(JobLockedControls());
        const bool dropsTaken = acceptDrops();
        setAcceptDrops(false);
        BtnCancel->setEnabled(true);
        jobRunning_ = true;
        workerDone_ = false;

        JobDialogue dialogue(Ui(), this, askingToQuit_);
        QEventLoop loop;
        std::thread worker([&] {
            try {
                outcome = job(dialogue);
            } catch (...) {
                failure = std::current_exception();
            }
            workerDone_ = true;
            // Queued behind every exchange the job posted, so the loop ends after they are done.
            QMetaObject::invokeMethod(this, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();

        ui_->endStopping();
        jobRunning_ = false;
        setAcceptDrops(dropsTaken);
    }
    ClearJobCancel();
    if (failure) std::rethrow_exception(failure);
    if (outcome == JobOutcome::Cancelled && !quitAfterJob_)
        Ui().showNote(Note(cancelledText, kApplicationTitle));
    if (quitAfterJob_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return outcome;
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    if (!jobRunning_) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    if (!quitAfterJob_) AskToStopAndQuit();
}

// The job's own questions wait while this one is open (app/job_dialogue.h), so that a job that
// ends meanwhile does not put its box over this one, and knows the answer when it asks.
bool TFrmMain::AskToStopAndQuit() {
    askingToQuit_ = true;
    const auto answered = qScopeGuard([this] { askingToQuit_ = false; });
    if (!Ui().confirmQuit(StopAndQuitQuestion())) return false;
    StopToQuit();
    return true;
}

void TFrmMain::StopToQuit() {
    quitAfterJob_ = true;
    StopJob();
}

void TFrmMain::StopJob() {
    RequestJobCancel(0);
    ui_->showStopping(kStoppingText, quitAfterJob_);
}

bool TFrmMain::AgreeToEndSession(bool mayAsk) {
    if (!jobRunning_) return true;
    if (quitAfterJob_ && workerDone_) return true;
    if (!quitAfterJob_) {
        if (mayAsk && !AskToStopAndQuit()) return false;
        if (!mayAsk) StopToQuit();
    }
    // The session may end as soon as we return: wait here until the job has removed what it
    // wrote, still serving the exchanges it posts to this thread.
    while (!workerDone_) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return true;
}

}  // namespace quarvel
