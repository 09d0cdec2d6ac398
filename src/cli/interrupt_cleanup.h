#pragma once
#include <csignal>

namespace quarvel::cli {

// While it lives, SIGINT, SIGTERM and SIGHUP ask the running job to stop (common/job_cancel.h)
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
    struct sigaction previous_[3];
};

}  // namespace quarvel::cli
