#pragma once
#include <cstdint>
#include <string>

#include "common/message.h"

namespace quarvel {

enum class InputEcho { Normal, Hidden };

// Every exchange with the user goes through this interface: the Qt window, the console of the
// command-line tool and the scripted stand-in of the tests each implement it.
class UserDialogue {
public:
    virtual ~UserDialogue() = default;

    virtual MessageAnswer showMessage(const Message& message) = 0;
    // Returns the text entered, or defaultText when the user cancels (as an input box does).
    virtual std::string askText(TextKind kind, const std::string& caption, const std::string& prompt,
                                const std::string& defaultText, InputEcho echo) = 0;
    // Returns the chosen existing file, or "" when cancelled. filter is e.g. "Diced files (*.qvl)".
    virtual std::string chooseFile(const std::string& title, const std::string& filter) = 0;
    // Returns the chosen folder, or "" when cancelled.
    virtual std::string chooseFolder(const std::string& title) = 0;
    // Shows the folder in the file manager; false when the desktop could not open it.
    virtual bool openFolder(const std::string& folder) = 0;
    virtual void showHelpContents() = 0;

    virtual void setBusy(bool busy) = 0;
    virtual void showWaitText(const std::string& text) = 0;
    virtual void hideWaitText() = 0;
    virtual void setProgressMaximum(int32_t maximum) = 0;
    virtual void stepProgress() = 0;
    virtual void resetProgress() = 0;
    // Fine-grained progress in bytes, for front ends that show it; the window ignores it.
    virtual void reportBytes(uint64_t done, uint64_t total) { (void)done; (void)total; }
    // Called after an input box closes, before a long check starts: a front end with a window
    // beneath may pause there so that the window is repainted first. Nothing by default.
    virtual void settleAfterInput() {}
};

// Shows the busy cursor for as long as it lives.
class BusyCursor {
public:
    explicit BusyCursor(UserDialogue& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyCursor() { ui_.setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    UserDialogue& ui_;
};

// Shows the wait text until it is hidden or the guard goes away, whichever comes first.
class WaitText {
public:
    WaitText(UserDialogue& ui, const std::string& text) : ui_(ui) { ui_.showWaitText(text); }
    ~WaitText() { hide(); }
    void hide() {
        if (shown_) ui_.hideWaitText();
        shown_ = false;
    }
    WaitText(const WaitText&) = delete;
    WaitText& operator=(const WaitText&) = delete;

private:
    UserDialogue& ui_;
    bool shown_ = true;
};

// Puts the progress bar back to 0 when a job ends, however it ends.
class ProgressReset {
public:
    explicit ProgressReset(UserDialogue& ui) : ui_(ui) {}
    ~ProgressReset() { ui_.resetProgress(); }
    ProgressReset(const ProgressReset&) = delete;
    ProgressReset& operator=(const ProgressReset&) = delete;

private:
    UserDialogue& ui_;
};

}  // namespace quarvel
