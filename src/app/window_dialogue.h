#pragma once
#include "app/window_prompts.h"

class QLabel;

namespace quarvel {

class SteppedProgressBar;

// The main window's side of the dialogue: the wait text and the progress bar are the window's
// own widgets, repainted at once (a job's steps reach them from its worker thread through
// JobDialogue, app/job_dialogue.h, and are painted before the job goes on; the bytes in between
// move the bar within a step, painted when the window next paints); the modal exchanges
// and the busy cursor go to the prompts (the Qt dialogs, or a script in tests). The prompts hear
// of the wait text and the progress too, so a script can record them.
class WindowDialogue : public WindowPrompts {
public:
    WindowDialogue(WindowPrompts& prompts, QLabel* waitLabel, SteppedProgressBar* progressBar);

    void showNote(const Message& note) override { prompts_.showNote(note); }
    bool askOpenTargetFolder(const Message& question) override;
    bool confirmOverwrite(const Message& question) override { return prompts_.confirmOverwrite(question); }
    bool confirmReplaceSet(const Message& question) override { return prompts_.confirmReplaceSet(question); }
    bool confirmDice(const Message& question) override { return prompts_.confirmDice(question); }
    bool confirmQuit(const Message& question) override { return prompts_.confirmQuit(question); }
    bool confirmRepair(const Message& question) override { return prompts_.confirmRepair(question); }
    std::string askRestorePassword(const TextPrompt& prompt) override { return prompts_.askRestorePassword(prompt); }
    std::string askNewPassword(const TextPrompt& prompt) override { return prompts_.askNewPassword(prompt); }
    std::string chooseFile(const std::string& title, const std::string& filter) override;
    std::string chooseFolder(const std::string& title) override;
    bool openFolder(const std::string& folder) override;
    void showHelpContents() override;

    void setBusy(bool busy) override;
    void showWaitText(const std::string& text) override;
    void hideWaitText() override;
    void setProgressMaximum(int32_t maximum) override;
    void stepProgress() override;
    void resetProgress() override;
    void reportBytes(const ByteProgress& progress) override;
    void settleAfterInput() override;

    // A job told to stop says so at once; the wait texts it shows or hides meanwhile are passed
    // over, until endStopping takes the text away when the job has ended. When the program is to
    // quit, a job that ended whole all the same does not offer to open its folder.
    void showStopping(const std::string& text, bool quitting);
    void endStopping();

private:
    void setProgress(int value);
    void placeWaitText(const std::string& text);

    WindowPrompts& prompts_;
    QLabel* waitLabel_;
    SteppedProgressBar* progressBar_;
    bool stopping_ = false;
    bool quitting_ = false;
};

}  // namespace quarvel
