#pragma once
#include <atomic>
#include <functional>

#include "common/progress_pace.h"
#include "common/user_dialogue.h"

class QObject;

namespace quarvel {

// The dialogue a job on the worker thread talks to: every exchange is carried over to the UI
// thread (through context's event queue) and done there by the window's own dialogue; the
// worker waits for the answer. Fine-grained byte counts do not wait, and go over a few times a
// second, however many blocks the job moves. Called on the UI thread it passes straight through.
// While windowAsks is set (the window asks whether to quit), the job's own questions wait: two
// boxes would stack, and the job's would be answered before the window knows whether the program
// is to quit.
class JobDialogue : public UserDialogue {
public:
    JobDialogue(UserDialogue& window, QObject* context, const std::atomic<bool>& windowAsks);

    void showNote(const Message& note) override;
    bool askOpenTargetFolder(const Message& question) override;
    bool openFolder(const std::string& folder) override;
    bool confirmOverwrite(const Message& question) override;
    bool confirmReplaceSet(const Message& question) override;
    bool confirmDice(const Message& question) override;
    bool confirmQuit(const Message& question) override;
    bool confirmRepair(const Message& question) override;
    std::string askRestorePassword(const TextPrompt& prompt) override;
    std::string askNewPassword(const TextPrompt& prompt) override;

    void setBusy(bool busy) override;
    void showWaitText(const std::string& text) override;
    void hideWaitText() override;
    void setProgressMaximum(int32_t maximum) override;
    void stepProgress() override;
    void resetProgress() override;
    void reportBytes(const ByteProgress& progress) override;
    // The window beneath an input box repaints by itself now that its event loop runs.
    void settleAfterInput() override {}

private:
    template <typename Exchange>
    auto onUiThread(Exchange&& exchange);
    template <typename Exchange>
    auto askOnUiThread(Exchange&& exchange);

    UserDialogue& window_;
    QObject* context_;
    const std::atomic<bool>& windowAsks_;
    int steps_ = 0;
    ProgressPace bytesPace_;
};

// How often at most a job's byte counts reach the window: the bar moves smoothly, and the
// window's event queue never fills with them.
inline constexpr std::chrono::milliseconds kWindowBytesInterval{50};

// Called on the worker thread each time a job steps its progress (once per diced file), with the
// number of steps so far; tests hold the job there to act while it is under way.
void SetJobStepHookForTesting(std::function<void(int step)> hook);

}  // namespace quarvel
