#include "app/job_dialogue.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <chrono>
#include <exception>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace quarvel {

namespace {
std::function<void(int)> gStepHook;
}  // namespace

void SetJobStepHookForTesting(std::function<void(int step)> hook) { gStepHook = std::move(hook); }

JobDialogue::JobDialogue(UserDialogue& window, QObject* context, const std::atomic<bool>& windowAsks)
    : window_(window), context_(context), windowAsks_(windowAsks), bytesPace_(kWindowBytesInterval) {}

// An exception on the UI thread must not unwind through Qt's event dispatch: it is carried back
// and thrown again on the worker, whose job ends with it.
template <typename Exchange>
auto JobDialogue::onUiThread(Exchange&& exchange) {
    using Result = std::invoke_result_t<Exchange&>;
    if (QThread::currentThread() == context_->thread()) return exchange();
    std::exception_ptr failure;
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(
            context_,
            [&] {
                try {
                    exchange();
                } catch (...) {
                    failure = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (failure) std::rethrow_exception(failure);
    } else {
        std::optional<Result> result;
        QMetaObject::invokeMethod(
            context_,
            [&] {
                try {
                    result.emplace(exchange());
                } catch (...) {
                    failure = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (failure) std::rethrow_exception(failure);
        return std::move(*result);
    }
}

// The flag is looked at again on the UI thread, where the window sets it: a question posted just
// before the window began to ask is sent back, and posted again once the window has its answer.
template <typename Exchange>
auto JobDialogue::askOnUiThread(Exchange&& exchange) {
    using Result = std::invoke_result_t<Exchange&>;
    if (QThread::currentThread() == context_->thread()) return exchange();
    for (;;) {
        while (windowAsks_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::optional<Result> result = onUiThread([&]() -> std::optional<Result> {
            if (windowAsks_) return std::nullopt;
            return exchange();
        });
        if (result) return std::move(*result);
    }
}

// A note is waited for like a question: the job goes on once it has been read.
void JobDialogue::showNote(const Message& note) {
    askOnUiThread([&] {
        window_.showNote(note);
        return true;
    });
}

bool JobDialogue::askOpenTargetFolder(const Message& question) {
    return askOnUiThread([&] { return window_.askOpenTargetFolder(question); });
}

bool JobDialogue::openFolder(const std::string& folder) {
    return onUiThread([&] { return window_.openFolder(folder); });
}

bool JobDialogue::confirmOverwrite(const Message& question) {
    return askOnUiThread([&] { return window_.confirmOverwrite(question); });
}

bool JobDialogue::confirmReplaceSet(const Message& question) {
    return askOnUiThread([&] { return window_.confirmReplaceSet(question); });
}

bool JobDialogue::confirmDice(const Message& question) {
    return askOnUiThread([&] { return window_.confirmDice(question); });
}

bool JobDialogue::confirmQuit(const Message& question) {
    return askOnUiThread([&] { return window_.confirmQuit(question); });
}

bool JobDialogue::confirmRepair(const Message& question) {
    return askOnUiThread([&] { return window_.confirmRepair(question); });
}

std::string JobDialogue::askRestorePassword(const TextPrompt& prompt) {
    return askOnUiThread([&] { return window_.askRestorePassword(prompt); });
}

std::string JobDialogue::askNewPassword(const TextPrompt& prompt) {
    return askOnUiThread([&] { return window_.askNewPassword(prompt); });
}

void JobDialogue::setBusy(bool busy) {
    onUiThread([&] { window_.setBusy(busy); });
}

void JobDialogue::showWaitText(const std::string& text) {
    onUiThread([&] { window_.showWaitText(text); });
}

void JobDialogue::hideWaitText() {
    onUiThread([&] { window_.hideWaitText(); });
}

void JobDialogue::setProgressMaximum(int32_t maximum) {
    onUiThread([&] { window_.setProgressMaximum(maximum); });
}

void JobDialogue::stepProgress() {
    onUiThread([&] { window_.stepProgress(); });
    if (gStepHook) gStepHook(++steps_);
}

void JobDialogue::resetProgress() {
    onUiThread([&] { window_.resetProgress(); });
}

// Many a block per second: paced here, on the worker, then posted, not waited for (the events
// keep their order with the rest).
void JobDialogue::reportBytes(const ByteProgress& progress) {
    if (!bytesPace_.due(ProgressPace::Clock::now())) return;
    if (QThread::currentThread() == context_->thread()) return window_.reportBytes(progress);
    UserDialogue* window = &window_;
    QMetaObject::invokeMethod(context_, [window, progress] { window->reportBytes(progress); }, Qt::QueuedConnection);
}

}  // namespace quarvel
