#include "cli/interrupt_cleanup.h"

#include <csignal>
#include <iterator>

#include "common/job_cancel.h"

namespace quarvel::cli {

namespace {

// SIGQUIT too: its usual end, a core dump, would leave a restore's plaintext partial file behind.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void AskToStop(int signalNumber) { quarvel::RequestJobCancel(signalNumber); }

}  // namespace

struct InterruptCleanup::SavedHandlers {
    struct sigaction previous[std::size(kSignals)];
};

InterruptCleanup::InterruptCleanup() : saved_(std::make_unique<SavedHandlers>()) {
    quarvel::ClearJobCancel();
    struct sigaction action {};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a read waiting at a question returns and sees the request
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &saved_->previous[i]);
}

InterruptCleanup::~InterruptCleanup() {
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &saved_->previous[i], nullptr);
}

void IgnoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

int InterruptCleanup::ExitStatus() {
    return quarvel::JobCancelRequested() ? 128 + quarvel::JobCancelReason() : 0;
}

}  // namespace quarvel::cli
