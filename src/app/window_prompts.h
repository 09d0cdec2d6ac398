#pragma once
#include <string>

#include "common/user_dialogue.h"

namespace quarvel {

// What the window asks of its user beyond a job's questions: the files and folders the menus
// pick, and the help. The Qt dialogs answer them, or a script in the tests. UserDialogue is a
// virtual base so that a script of a job's questions and this can meet in one class.
class WindowPrompts : public virtual UserDialogue {
public:
    // Returns the chosen existing file, or "" when cancelled. filter is e.g. "Diced files (*.qvl)".
    virtual std::string chooseFile(const std::string& title, const std::string& filter) = 0;
    // Returns the chosen folder, or "" when cancelled.
    virtual std::string chooseFolder(const std::string& title) = 0;
    virtual void showHelpContents() = 0;
};

}  // namespace quarvel
