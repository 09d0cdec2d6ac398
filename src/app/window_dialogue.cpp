#include "app/window_dialogue.h"

#include <QLabel>
#include <QString>
#include <QEventLoop>
#include <QTimer>

#include "app/core_text.h"
#include "app/stepped_progress_bar.h"

namespace quarvel {

WindowDialogue::WindowDialogue(WindowPrompts& prompts, QLabel* waitLabel, SteppedProgressBar* progressBar)
    : prompts_(prompts), waitLabel_(waitLabel), progressBar_(progressBar) {}

bool WindowDialogue::askOpenTargetFolder(const Message& question) {
    if (quitting_) return false;
    return prompts_.askOpenTargetFolder(question);
}

// A short pause, so that the window beneath a closed input box is repainted before a long check.
// The window's events go on meanwhile (input aside, which waits for the command that follows):
// the pause is for repainting, and must not be a stretch in which nothing is.
void WindowDialogue::settleAfterInput() {
    QEventLoop pause;
    QTimer::singleShot(100, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

std::string WindowDialogue::chooseFile(const std::string& title, const std::string& filter) {
    return prompts_.chooseFile(title, filter);
}

std::string WindowDialogue::chooseFolder(const std::string& title) { return prompts_.chooseFolder(title); }

bool WindowDialogue::openFolder(const std::string& folder) { return prompts_.openFolder(folder); }

void WindowDialogue::showHelpContents() { prompts_.showHelpContents(); }

void WindowDialogue::setBusy(bool busy) { prompts_.setBusy(busy); }

void WindowDialogue::showWaitText(const std::string& text) {
    if (stopping_) return;
    placeWaitText(text);
    prompts_.showWaitText(text);
}

void WindowDialogue::hideWaitText() {
    if (stopping_) return;
    waitLabel_->hide();
    prompts_.hideWaitText();
}

void WindowDialogue::showStopping(const std::string& text, bool quitting) {
    quitting_ = quitting_ || quitting;
    stopping_ = false;
    showWaitText(text);
    stopping_ = true;
}

void WindowDialogue::endStopping() {
    if (!stopping_) return;
    stopping_ = false;
    hideWaitText();
}

// In its place beside the bar (the window keeps it clear of the bar), and painted before the job
// goes on.
void WindowDialogue::placeWaitText(const std::string& text) {
    waitLabel_->setText(CoreText(text));
    waitLabel_->show();
    waitLabel_->repaint();
}

void WindowDialogue::setProgressMaximum(int32_t maximum) {
    progressBar_->clearWithinStep();
    progressBar_->setMaximum(maximum);
    progressBar_->repaint();
    prompts_.setProgressMaximum(maximum);
}

void WindowDialogue::stepProgress() {
    if (progressBar_->value() < progressBar_->maximum()) setProgress(progressBar_->value() + 1);
    prompts_.stepProgress();
}

void WindowDialogue::resetProgress() {
    setProgress(progressBar_->minimum());
    prompts_.resetProgress();
}

void WindowDialogue::reportBytes(const ByteProgress& progress) {
    progressBar_->showWithinStep(progress.stepDone, progress.stepTotal);
    prompts_.reportBytes(progress);
}

void WindowDialogue::setProgress(int value) {
    progressBar_->clearWithinStep();
    progressBar_->setValue(value);
    progressBar_->repaint();
}

}  // namespace quarvel
