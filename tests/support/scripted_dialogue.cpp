/*
 * Plays the user's part in a test. Message boxes go through answer and input boxes through type;
 * both record the exchange first, then take the next reply from the front of their own queue.
 * Busy, wait and reset calls add to the same events list, so their order among the questions can
 * be checked, while progress steps change only the counters.
 */
#include "support/scripted_dialogue.h"

namespace quarvel::testing {

// A note has OK only; a question takes the next scripted answer, or its default button.
bool ScriptedDialogue::answer(const Message& message, MessageKind kind) {
    // Both hooks run before the queue is read, so onQuestion can still push the answer to this
    // very question.
    messageComing();
    if (onQuestion) onQuestion();
    messages.emplace_back(message, kind);
    events.push_back("message:" + message.caption);
    progressAtMessage.push_back(progressPosition);
    // Returning here keeps a note from using up an answer meant for a later question.
    if (message.buttons == MessageButtons::Ok) return false;
    MessageAnswer chosen = message.defaultAnswer;
    if (!answers.empty()) {
        chosen = answers.front();
        answers.pop_front();
    }
    return chosen == MessageAnswer::Yes;
}

std::string ScriptedDialogue::type(const TextPrompt& prompt, TextKind kind) {
    if (onQuestion) onQuestion();
    textKinds.push_back(kind);
    events.push_back("input:" + prompt.caption);
    // Only an empty queue gives the default; a scripted empty string is returned as it is.
    if (texts.empty()) return prompt.defaultText;
    std::string text = texts.front();
    texts.pop_front();
    return text;
}

bool ScriptedDialogue::openFolder(const std::string& folder) {
    openedFolders.push_back(folder);
    events.push_back("open:" + folder);
    return folderOpens;
}

void ScriptedDialogue::setBusy(bool on) {
    busy = on;
    events.push_back(on ? "busy:on" : "busy:off");
}

void ScriptedDialogue::showWaitText(const std::string& text) {
    waitShown = true;
    waitText = text;
    events.push_back("wait:" + text);
}

void ScriptedDialogue::hideWaitText() {
    waitShown = false;
    events.push_back("wait:hidden");
}

void ScriptedDialogue::stepProgress() {
    ++progressPosition;
    if (progressPosition > progressHighest) progressHighest = progressPosition;
}

void ScriptedDialogue::resetProgress() {
    progressPosition = 0;
    events.push_back("progress:reset");
}

std::vector<std::string> ScriptedDialogue::messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
}

}  // namespace quarvel::testing
