#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/user_dialogue.h"

namespace quarvel {

// Which of a job's questions a message box asked, as the script records it.
enum class MessageKind {
    Note,              // a result, refusal or failure: OK only
    Done,              // a job succeeded; Yes opens the target folder
    ConfirmOverwrite,  // an existing restored file would be replaced
    ConfirmReplaceSet, // a dice would replace diced files of a set of the same name
    ConfirmDice,       // dice with the password shown in the question
    ConfirmQuit,       // a job is still running; stop it and quit
    ConfirmRepair,     // rebuild a damaged set from its recovery data
};

// Which input box was asked for.
enum class TextKind {
    RestorePassword,  // the password of a sealed set
    NewPassword,      // a password chosen for dicing
};

// A message box as it came up, with the question it asked.
struct ShownMessage : Message {
    ShownMessage(const Message& message, MessageKind asked) : Message(message), kind(asked) {}
    MessageKind kind;
};

namespace testing {

// Stands in for the user: records every exchange in order and answers from a script.
// An exchange the script has no answer for gets the default (the default button, the
// cancelled input), so a missing answer shows in the record. Questions are told apart by the
// method that asks them, never by their words.
class ScriptedDialogue : public virtual UserDialogue {
public:
    std::vector<ShownMessage> messages;   // every message box shown, in order
    std::vector<int> progressAtMessage;   // the progress position while each message was up
    std::vector<std::string> events;      // a line per exchange, e.g. "message:Quarvel", "busy:on"
    std::vector<TextKind> textKinds;      // what each input box asked for, in order
    std::deque<MessageAnswer> answers;    // for message boxes with Yes and No
    std::deque<std::string> texts;        // for input boxes
    std::vector<std::string> openedFolders;
    bool folderOpens = true;  // false: the desktop has nothing to open folders with
    // Called as each message box or input box comes up, before it is answered.
    std::function<void()> onQuestion;

    int progressMaximum = 100;
    int progressPosition = 0;
    int progressHighest = 0;  // the highest position reached since the last reset
    bool busy = false;
    bool waitShown = false;
    std::string waitText;

    void showNote(const Message& note) override { answer(note, MessageKind::Note); }
    bool askOpenTargetFolder(const Message& question) override { return answer(question, MessageKind::Done); }
    bool openFolder(const std::string& folder) override;
    bool confirmOverwrite(const Message& question) override { return answer(question, MessageKind::ConfirmOverwrite); }
    bool confirmReplaceSet(const Message& question) override { return answer(question, MessageKind::ConfirmReplaceSet); }
    bool confirmDice(const Message& question) override { return answer(question, MessageKind::ConfirmDice); }
    bool confirmQuit(const Message& question) override { return answer(question, MessageKind::ConfirmQuit); }
    bool confirmRepair(const Message& question) override { return answer(question, MessageKind::ConfirmRepair); }
    std::string askRestorePassword(const TextPrompt& prompt) override { return type(prompt, TextKind::RestorePassword); }
    std::string askNewPassword(const TextPrompt& prompt) override { return type(prompt, TextKind::NewPassword); }

    void setBusy(bool on) override;
    void showWaitText(const std::string& text) override;
    void hideWaitText() override;
    void setProgressMaximum(int32_t maximum) override { progressMaximum = maximum; }
    void stepProgress() override;
    void resetProgress() override;

    // The texts of the messages shown, in order.
    std::vector<std::string> messageTexts() const;

protected:
    // Called as each message box comes up, first of all: a script of the window notes there
    // what the window showed meanwhile.
    virtual void messageComing() {}

private:
    bool answer(const Message& message, MessageKind kind);
    std::string type(const TextPrompt& prompt, TextKind kind);
};

}  // namespace testing
}  // namespace quarvel
