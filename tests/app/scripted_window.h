#pragma once
#include <deque>
#include <string>

#include "app/window_prompts.h"
#include "support/scripted_dialogue.h"

namespace quarvel::testing {

// The scripted user of the window: a job's questions as ScriptedDialogue answers them, and the
// files, folders and help the menus ask for.
class ScriptedWindow : public ScriptedDialogue, public WindowPrompts {
public:
    std::deque<std::string> files;    // for file dialogs
    std::deque<std::string> folders;  // for folder dialogs
    int helpShown = 0;

    std::string chooseFile(const std::string& title, const std::string&) override {
        events.push_back("file:" + title);
        return next(files);
    }
    std::string chooseFolder(const std::string& title) override {
        events.push_back("folder:" + title);
        return next(folders);
    }
    void showHelpContents() override {
        ++helpShown;
        events.push_back("help");
    }

private:
    // The next scripted choice, or "" (the dialog cancelled) when the script has none.
    static std::string next(std::deque<std::string>& chosen) {
        if (chosen.empty()) return "";
        std::string first = chosen.front();
        chosen.pop_front();
        return first;
    }
};

}  // namespace quarvel::testing
