#pragma once
#include <memory>

namespace quarvel::cli {

// While it lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT (Ctrl-C, Ctrl-Break and closing the
// console on Windows) ask the running job to stop (common/job_cancel.h)
// instead of ending the program at once: the engines remove what the unfinished job made, and
// the command then exits with 128 + the signal number. Outside a job the signals keep their
// usual effect, so that a long check or a question can still be interrupted.
class InterruptCleanup {
public:
    InterruptCleanup();
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    // 128 + the signal that asked the job to stop, or 0 when none did.
    static int ExitStatus();

private:
    struct SavedHandlers;  // what was in place before, put back at the end
    std::unique_ptr<SavedHandlers> saved_;
};

// Makes a reader of standard output that goes away a write error (EPIPE) the job hears and ends on,
// instead of SIGPIPE ending the program at once; nothing on Windows, which has no such signal.
void IgnoreBrokenPipe();
// The exit status of a command whose reader went away, said without a word: that of a program
// SIGPIPE ended (128 + 13), as a shell reports cat's.
constexpr int kExitReaderGone = 141;

}  // namespace quarvel::cli
