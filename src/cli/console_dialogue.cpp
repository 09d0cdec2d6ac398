#include "cli/console_dialogue.h"

#include <algorithm>
#include <cctype>

#include "cli/exit_status.h"
#include "cli/message_text.h"
#include "cli/terminal_text.h"

namespace quarvel::cli {

namespace {

// The engines' closing question after a good job; at the console the command prints the result
// instead of offering to open a folder.
constexpr const char* kDoneQuestion = "Done!\r\nOpen Target Folder?";
constexpr const char* kOverwriteCaption = "File Exists";
constexpr const char* kPasswordCaption = "Enter Password";
constexpr int kQuestionAttempts = 3;

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

ConsoleDialogue::ConsoleDialogue(Terminal& terminal, std::ostream& errors, ConsoleSettings settings)
    : terminal_(terminal), errors_(errors), settings_(settings), progress_(errors) {}

void ConsoleDialogue::reportError(const std::string& text) {
    progress_.clear();
    errors_ << kErrorPrefix << EscapeControls(MessageLine(text)) << '\n' << std::flush;
}

MessageAnswer ConsoleDialogue::showMessage(const Message& message) {
    progress_.clear();
    if (message.buttons == MessageButtons::Ok) {
        reportError(message.text);
        return MessageAnswer::Ok;
    }
    if (message.text == kDoneQuestion) return MessageAnswer::No;
    if (message.caption == kOverwriteCaption) return answerOverwrite(message);
    return askYesNo(EscapeControls(MessageLine(message.text)));
}

MessageAnswer ConsoleDialogue::answerOverwrite(const Message& message) {
    if (settings_.force) return MessageAnswer::Yes;
    if (terminal_.interactive() && askYesNo(EscapeControls(MessageLine(message.text))) == MessageAnswer::Yes)
        return MessageAnswer::Yes;
    refusedOverwrite_ = MessageLineWithoutLast(message.text);
    return MessageAnswer::No;
}

// A question needs an explicit yes; no terminal, the end of input or no clear answer mean No.
MessageAnswer ConsoleDialogue::askYesNo(const std::string& question) {
    if (!terminal_.interactive()) return MessageAnswer::No;
    for (int attempt = 0; attempt < kQuestionAttempts; ++attempt) {
        const std::optional<std::string> line = terminal_.readLine(question + " [y/N] ", InputEcho::Normal);
        if (!line) return MessageAnswer::No;
        const std::string answer = LowerCase(*line);
        if (answer == "y" || answer == "yes") return MessageAnswer::Yes;
        if (answer.empty() || answer == "n" || answer == "no") return MessageAnswer::No;
    }
    return MessageAnswer::No;
}

std::string ConsoleDialogue::askText(const std::string& caption, const std::string& prompt,
                                     const std::string& defaultText, InputEcho echo) {
    progress_.clear();
    if (caption == kPasswordCaption && passwordAnswer_) return *passwordAnswer_;
    if (!terminal_.interactive()) return defaultText;
    // A password is never shown, whatever the caller asked for.
    const InputEcho shown = caption == kPasswordCaption ? InputEcho::Hidden : echo;
    return terminal_.readLine(prompt + " ", shown).value_or(defaultText);
}

void ConsoleDialogue::reportBytes(uint64_t done, uint64_t total) {
    if (settings_.showProgress) progress_.update(done, total);
}

}  // namespace quarvel::cli
