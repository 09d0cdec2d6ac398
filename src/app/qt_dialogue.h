#pragma once
#include <QPointer>
#include <QWidget>

#include "app/window_prompts.h"

namespace quarvel {

// The dialogue with the user through Qt's own dialogs. Message boxes and dialogs belong to the
// modal dialog on top, if one is open, else to the owner (the main window). The wait text and
// the progress bar are the window's business (WindowDialogue); here they do nothing.
class QtDialogue : public WindowPrompts {
public:
    explicit QtDialogue(QWidget* owner = nullptr) : owner_(owner) {}
    ~QtDialogue() override;
    void setOwner(QWidget* owner) { owner_ = owner; }

    void showNote(const Message& note) override;
    bool askOpenTargetFolder(const Message& question) override { return askYesNo(question); }
    bool confirmOverwrite(const Message& question) override { return askYesNo(question); }
    bool confirmReplaceSet(const Message& question) override { return askYesNo(question); }
    bool confirmDice(const Message& question) override { return askYesNo(question); }
    bool confirmQuit(const Message& question) override { return askYesNo(question); }
    bool confirmRepair(const Message& question) override { return askYesNo(question); }
    std::string askRestorePassword(const TextPrompt& prompt) override { return askText(prompt); }
    std::string askNewPassword(const TextPrompt& prompt) override { return askText(prompt); }
    std::string chooseFile(const std::string& title, const std::string& filter) override;
    std::string chooseFolder(const std::string& title) override;
    bool openFolder(const std::string& folder) override;
    void showHelpContents() override;

    void setBusy(bool busy) override;
    void showWaitText(const std::string&) override {}
    void hideWaitText() override {}
    void setProgressMaximum(int32_t) override {}
    void stepProgress() override {}
    void resetProgress() override {}

private:
    QWidget* owner() const;
    MessageAnswer showMessage(const Message& message);
    bool askYesNo(const Message& question) { return showMessage(question) == MessageAnswer::Yes; }
    std::string askText(const TextPrompt& prompt);

    QPointer<QWidget> owner_;
    int busyDepth_ = 0;
};

}  // namespace quarvel
