#include "cli/interrupt_cleanup.h"

#include <csignal>

#include <windows.h>

#include "common/job_cancel.h"

namespace quarvel::cli {

namespace {

// The console's events, as the signal numbers the exit status is made of (128 + number), so
// that scripts see the same codes as on Linux.
BOOL WINAPI AskToStop(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT: quarvel::RequestJobCancel(SIGINT); return TRUE;
        case CTRL_CLOSE_EVENT: quarvel::RequestJobCancel(SIGTERM); return TRUE;
        default: return FALSE;
    }
}

}  // namespace

struct InterruptCleanup::SavedHandlers {};

InterruptCleanup::InterruptCleanup() : saved_(std::make_unique<SavedHandlers>()) {
    quarvel::ClearJobCancel();
    SetConsoleCtrlHandler(AskToStop, TRUE);
}

InterruptCleanup::~InterruptCleanup() { SetConsoleCtrlHandler(AskToStop, FALSE); }

int InterruptCleanup::ExitStatus() {
    return quarvel::JobCancelRequested() ? 128 + quarvel::JobCancelReason() : 0;
}

void IgnoreBrokenPipe() {}

}  // namespace quarvel::cli
