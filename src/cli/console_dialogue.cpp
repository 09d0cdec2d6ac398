#include "cli/console_dialogue.h"

#include <algorithm>
#include <cctype>

#include "cli/exit_status.h"
#include "cli/message_text.h"
#include "cli/terminal_text.h"

namespace quarvel::cli {

namespace {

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
    switch (message.kind) {
        case MessageKind::Note:
            reportError(message.text);
            return MessageAnswer::Ok;
        // After a good job the command prints the result instead of offering to open a folder.
        case MessageKind::Done: return MessageAnswer::No;
        default: return answerQuestion(message);
    }
}

// A job stops after a No without a word of its own; a script needs the reason the question carries.
MessageAnswer ConsoleDialogue::answerQuestion(const Message& message) {
    if (askYesNo(EscapeControls(MessageLine(message.text))) == MessageAnswer::Yes) return MessageAnswer::Yes;
    if (!message.declined.empty()) reportError(message.declined);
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

std::string ConsoleDialogue::askText(TextKind kind, const std::string&, const std::string& prompt,
                                     const std::string& defaultText, InputEcho echo) {
    progress_.clear();
    if (!terminal_.interactive()) return defaultText;
    // A password is never shown, whatever the caller asked for.
    const InputEcho shown = kind == TextKind::RestorePassword ? InputEcho::Hidden : echo;
    return terminal_.readLine(prompt + " ", shown).value_or(defaultText);
}

void ConsoleDialogue::reportBytes(uint64_t done, uint64_t total) {
    if (settings_.showProgress) progress_.update(done, total);
}

}  // namespace quarvel::cli
