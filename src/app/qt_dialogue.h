#pragma once
#include <QPointer>
#include <QWidget>

#include "common/user_dialogue.h"

namespace quarvel {

// The dialogue with the user through Qt's own dialogs. Message boxes and dialogs belong to the
// modal dialog on top, if one is open, else to the owner (the main window). The wait text and
// the progress bar are the window's business (WindowDialogue); here they do nothing.
class QtDialogue : public UserDialogue {
public:
    explicit QtDialogue(QWidget* owner = nullptr) : owner_(owner) {}
    ~QtDialogue() override;
    void setOwner(QWidget* owner) { owner_ = owner; }

    MessageAnswer showMessage(const Message& message) override;
    std::string askText(TextKind kind, const std::string& caption, const std::string& prompt, const std::string& defaultText,
                        InputEcho echo) override;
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

    QPointer<QWidget> owner_;
    int busyDepth_ = 0;
};

}  // namespace quarvel
