#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/user_dialogue.h"

namespace quarvel::testing {

// Stands in for the user: records every exchange in order and answers from a script.
// An exchange the script has no answer for gets the default (the default button, the
// cancelled input, the cancelled dialog), so a missing answer shows in the record.
class ScriptedDialogue : public UserDialogue {
public:
    std::vector<Message> messages;        // every message box shown, in order
    std::vector<int> progressAtMessage;   // the progress position while each message was up
    std::vector<std::string> events;      // a line per exchange, e.g. "message:Quarvel", "busy:on"
    std::vector<TextKind> textKinds;      // what each input box asked for, in order
    std::deque<MessageAnswer> answers;    // for message boxes with Yes and No
    std::deque<std::string> texts;        // for input boxes
    std::deque<std::string> files;        // for file dialogs
    std::deque<std::string> folders;      // for folder dialogs
    std::vector<std::string> openedFolders;
    int helpShown = 0;
    // Called as each message box or input box comes up, before it is answered.
    std::function<void()> onQuestion;

    int progressMaximum = 100;
    int progressPosition = 0;
    int progressHighest = 0;  // the highest position reached since the last reset
    bool busy = false;
    bool waitShown = false;
    std::string waitText;

    MessageAnswer showMessage(const Message& message) override;
    std::string askText(TextKind kind, const std::string& caption, const std::string& prompt,
                        const std::string& defaultText, InputEcho echo) override;
    std::string chooseFile(const std::string& title, const std::string& filter) override;
    std::string chooseFolder(const std::string& title) override;
    bool openFolder(const std::string& folder) override;
    bool folderOpens = true;  // false: the desktop has nothing to open folders with
    void showHelpContents() override { ++helpShown; events.push_back("help"); }
    void setBusy(bool on) override;
    void showWaitText(const std::string& text) override;
    void hideWaitText() override;
    void setProgressMaximum(int32_t maximum) override { progressMaximum = maximum; }
    void stepProgress() override;
    void resetProgress() override;

    // The texts of the messages shown, in order.
    std::vector<std::string> messageTexts() const;
};

}  // namespace quarvel::testing
