#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "cli/progress_line.h"
#include "cli/terminal.h"
#include "common/user_dialogue.h"

namespace quarvel::cli {

struct ConsoleSettings {
    bool showProgress = false;  // draw the byte progress bar on the error stream
};

// The engines' notes and questions at the console, each answered by what it asks. Every note is a
// refusal or a failure of the job and goes to the error stream on one line with the tool's
// prefix; the command prints its own results. Questions go to the terminal when there is one;
// a No is reported in the words the question carries for it (a refused overwrite: the file is
// there), since a script needs the reason the job stopped.
class ConsoleDialogue final : public UserDialogue {
public:
    ConsoleDialogue(Terminal& terminal, std::ostream& errors, ConsoleSettings settings);

    // Writes one line about a failure of the command itself, with the tool's prefix.
    void reportError(const std::string& text);

    void showNote(const Message& note) override;
    // After a good job the command prints the result instead of offering to open a folder.
    bool askOpenTargetFolder(const Message&) override { return false; }
    bool openFolder(const std::string&) override { return false; }
    bool confirmOverwrite(const Message& question) override { return answerQuestion(question); }
    bool confirmReplaceSet(const Message& question) override { return answerQuestion(question); }
    bool confirmDice(const Message& question) override { return answerQuestion(question); }
    bool confirmQuit(const Message& question) override { return answerQuestion(question); }
    bool confirmRepair(const Message& question) override { return answerQuestion(question); }
    // A password is never shown, whatever the caller asked for.
    std::string askRestorePassword(const TextPrompt& prompt) override { return askText(prompt, InputEcho::Hidden); }
    std::string askNewPassword(const TextPrompt& prompt) override { return askText(prompt, prompt.echo); }

    void setBusy(bool) override {}
    void showWaitText(const std::string&) override {}
    void hideWaitText() override {}
    void setProgressMaximum(int32_t) override {}
    void stepProgress() override {}
    void resetProgress() override { progress_.clear(); }
    void reportBytes(const ByteProgress& progress) override;

private:
    bool answerQuestion(const Message& question);
    bool askYesNo(const std::string& question);
    std::string askText(const TextPrompt& prompt, InputEcho echo);

    Terminal& terminal_;
    std::ostream& errors_;
    ConsoleSettings settings_;
    ProgressLine progress_;
};

}  // namespace quarvel::cli
