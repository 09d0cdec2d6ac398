#pragma once
#include <string>

#include "common/message.h"
#include "common/refusal.h"

namespace quarvel {

enum class InputEcho { Normal, Hidden };

// An input box: its caption, its prompt, the text it opens with (and returns when cancelled).
struct TextPrompt {
    std::string caption;
    std::string prompt;
    std::string defaultText;
    InputEcho echo = InputEcho::Normal;
};

// The questions a job asks and the notes it reports. Each question is a method of its own, so
// that a front end or a script answers by what is asked, never by the words; the words are the
// job's, handed over with the question for a front end that shows them. Each yes/no question
// returns true for Yes.
class JobQuestions {
public:
    virtual ~JobQuestions() = default;

    // A result, refusal or failure: OK only.
    virtual void showNote(const Message& note) = 0;
    void showRefusal(const Refusal& refusal) { showNote(refusal.note()); }
    // A job succeeded: open its target folder?
    virtual bool askOpenTargetFolder(const Message& question) = 0;
    // Shows the folder in the file manager; false when the desktop could not open it.
    virtual bool openFolder(const std::string& folder) = 0;
    // An existing restored file would be replaced.
    virtual bool confirmOverwrite(const Message& question) = 0;
    // Diced files of a set of the same name are in the target folder; a dice would replace them.
    virtual bool confirmReplaceSet(const Message& question) = 0;
    // Dice with the password shown in the question.
    virtual bool confirmDice(const Message& question) = 0;
    // A job is still running: stop it and quit.
    virtual bool confirmQuit(const Message& question) = 0;
    // Rebuild a damaged set from its recovery data.
    virtual bool confirmRepair(const Message& question) = 0;
    // The password of a sealed set, and one chosen for dicing. Each returns the text entered, or
    // the prompt's default text when the user cancels (as an input box does).
    virtual std::string askRestorePassword(const TextPrompt& prompt) = 0;
    virtual std::string askNewPassword(const TextPrompt& prompt) = 0;
};

}  // namespace quarvel
