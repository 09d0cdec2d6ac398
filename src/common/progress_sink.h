#pragma once
#include <cstdint>
#include <string>

namespace quarvel {

// How far a job has come in bytes: in all, and within its step under way (one diced file), so
// that a bar stepped once per diced file can move between its steps.
struct ByteProgress {
    uint64_t done = 0;
    uint64_t total = 0;
    uint64_t stepDone = 0;
    uint64_t stepTotal = 0;
};

// Where a job shows that it is working and how far it has come: the busy cursor, the wait text
// and the progress bar of the window, the byte counter of the console.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    virtual void setBusy(bool busy) = 0;
    virtual void showWaitText(const std::string& text) = 0;
    virtual void hideWaitText() = 0;
    virtual void setProgressMaximum(int32_t maximum) = 0;
    virtual void stepProgress() = 0;
    virtual void resetProgress() = 0;
    // Fine-grained progress, after each chunk: many times a second, so cheap and never waited on.
    virtual void reportBytes(const ByteProgress& progress) { (void)progress; }
    // Called after an input box closes, before a long check starts: a front end with a window
    // beneath may pause there so that the window is repainted first. Nothing by default.
    virtual void settleAfterInput() {}
};

// Shows the busy cursor for as long as it lives.
class BusyCursor {
public:
    explicit BusyCursor(ProgressSink& progress) : progress_(progress) { progress_.setBusy(true); }
    ~BusyCursor() { progress_.setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    ProgressSink& progress_;
};

// Shows the wait text until it is hidden or the guard goes away, whichever comes first.
class WaitText {
public:
    WaitText(ProgressSink& progress, const std::string& text) : progress_(progress) { progress_.showWaitText(text); }
    ~WaitText() { hide(); }
    void hide() {
        if (shown_) progress_.hideWaitText();
        shown_ = false;
    }
    WaitText(const WaitText&) = delete;
    WaitText& operator=(const WaitText&) = delete;

private:
    ProgressSink& progress_;
    bool shown_ = true;
};

// Puts the progress bar back to 0 when a job ends, however it ends.
class ProgressReset {
public:
    explicit ProgressReset(ProgressSink& progress) : progress_(progress) {}
    ~ProgressReset() { progress_.resetProgress(); }
    ProgressReset(const ProgressReset&) = delete;
    ProgressReset& operator=(const ProgressReset&) = delete;

private:
    ProgressSink& progress_;
};

}  // namespace quarvel
