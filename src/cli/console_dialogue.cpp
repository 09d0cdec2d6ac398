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

void ConsoleDialogue::showNote(const Message& note) { reportError(note.text); }

// A job stops after a No without a word of its own; a script needs the reason the question carries.
bool ConsoleDialogue::answerQuestion(const Message& question) {
    progress_.clear();
    if (askYesNo(EscapeControls(MessageLine(question.text)))) return true;
    if (!question.declined.empty()) reportError(question.declined);
    return false;
}

// A question needs an explicit yes; no terminal, the end of input or no clear answer mean No.
bool ConsoleDialogue::askYesNo(const std::string& question) {
    if (!terminal_.interactive()) return false;
    for (int attempt = 0; attempt < kQuestionAttempts; ++attempt) {
        const std::optional<std::string> line = terminal_.readLine(question + " [y/N] ", InputEcho::Normal);
        if (!line) return false;
        const std::string answer = LowerCase(*line);
        if (answer == "y" || answer == "yes") return true;
        if (answer.empty() || answer == "n" || answer == "no") return false;
    }
    return false;
}

std::string ConsoleDialogue::askText(const TextPrompt& prompt, InputEcho echo) {
    progress_.clear();
    if (!terminal_.interactive()) return prompt.defaultText;
    return terminal_.readLine(prompt.prompt + " ", echo).value_or(prompt.defaultText);
}

void ConsoleDialogue::reportBytes(const ByteProgress& progress) {
    if (settings_.showProgress) progress_.update(progress.done, progress.total);
}

}  // namespace quarvel::cli
