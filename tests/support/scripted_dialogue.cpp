#include "support/scripted_dialogue.h"

namespace quarvel::testing {

MessageAnswer ScriptedDialogue::showMessage(const Message& message) {
    if (onQuestion) onQuestion();
    messages.push_back(message);
    events.push_back("message:" + message.caption);
    progressAtMessage.push_back(progressPosition);
    if (message.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers.empty()) return message.defaultAnswer;
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string ScriptedDialogue::askText(TextKind kind, const std::string& caption, const std::string&,
                                      const std::string& defaultText, InputEcho) {
    if (onQuestion) onQuestion();
    textKinds.push_back(kind);
    events.push_back("input:" + caption);
    if (texts.empty()) return defaultText;
    std::string text = texts.front();
    texts.pop_front();
    return text;
}

std::string ScriptedDialogue::chooseFile(const std::string& title, const std::string&) {
    events.push_back("file:" + title);
    if (files.empty()) return "";
    std::string file = files.front();
    files.pop_front();
    return file;
}

std::string ScriptedDialogue::chooseFolder(const std::string& title) {
    events.push_back("folder:" + title);
    if (folders.empty()) return "";
    std::string folder = folders.front();
    folders.pop_front();
    return folder;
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
