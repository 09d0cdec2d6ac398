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

// The engines' messages and questions at the console, told apart by their kind. Every note is a
// refusal or a failure of the job and goes to the error stream on one line with the tool's
// prefix; the command prints its own results. Questions go to the terminal when there is one;
// a No is reported in the words the question carries for it (a refused overwrite: the file is
// there), since a script needs the reason the job stopped.
class ConsoleDialogue final : public UserDialogue {
public:
    ConsoleDialogue(Terminal& terminal, std::ostream& errors, ConsoleSettings settings);

    // Writes one line about a failure of the command itself, with the tool's prefix.
    void reportError(const std::string& text);

    MessageAnswer showMessage(const Message& message) override;
    std::string askText(TextKind kind, const std::string& caption, const std::string& prompt, const std::string& defaultText,
                        InputEcho echo) override;
    std::string chooseFile(const std::string&, const std::string&) override { return ""; }
    std::string chooseFolder(const std::string&) override { return ""; }
    bool openFolder(const std::string&) override { return false; }
    void showHelpContents() override {}

    void setBusy(bool) override {}
    void showWaitText(const std::string&) override {}
    void hideWaitText() override {}
    void setProgressMaximum(int32_t) override {}
    void stepProgress() override {}
    void resetProgress() override { progress_.clear(); }
    void reportBytes(uint64_t done, uint64_t total) override;

private:
    MessageAnswer answerQuestion(const Message& message);
    MessageAnswer askYesNo(const std::string& question);

    Terminal& terminal_;
    std::ostream& errors_;
    ConsoleSettings settings_;
    ProgressLine progress_;
};

}  // namespace quarvel::cli
