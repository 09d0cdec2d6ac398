#include "cli/console_terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "cli/input_line.h"
#include "common/job_cancel.h"

namespace quarvel::cli {

namespace {

constexpr int kRestoredSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The terminal settings to put back if a signal ends the program while echo is off.
struct termios gSavedSettings;
volatile sig_atomic_t gEchoIsOff = 0;

void RestoreEchoAndResignal(int signalNumber) {
    if (gEchoIsOff) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedSettings);
    gEchoIsOff = 0;
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// Echo off for as long as it lives; the line end is still echoed, so the cursor moves on.
class EchoOff {
public:
    EchoOff() {
        if (tcgetattr(STDIN_FILENO, &gSavedSettings) != 0) return;
        struct sigaction restoring {};
        restoring.sa_handler = RestoreEchoAndResignal;
        sigemptyset(&restoring.sa_mask);
        for (size_t i = 0; i < std::size(kRestoredSignals); ++i)
            saved_[i] = sigaction(kRestoredSignals[i], &restoring, &previous_[i]) == 0;
        struct termios quiet = gSavedSettings;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;
        gEchoIsOff = 1;
        // At once, and without flushing: a line typed ahead of the prompt is still read.
        active_ = tcsetattr(STDIN_FILENO, TCSANOW, &quiet) == 0;
        if (!active_) gEchoIsOff = 0;
    }
    ~EchoOff() {
        if (active_) tcsetattr(STDIN_FILENO, TCSADRAIN, &gSavedSettings);
        gEchoIsOff = 0;
        for (size_t i = 0; i < std::size(kRestoredSignals); ++i)
            if (saved_[i]) sigaction(kRestoredSignals[i], &previous_[i], nullptr);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    bool active() const { return active_; }

private:
    bool active_ = false;
    struct sigaction previous_[std::size(kRestoredSignals)] = {};
    bool saved_[std::size(kRestoredSignals)] = {};
};

// One line from standard input; nothing when the input ends before any character.
std::optional<std::string> ReadInputLine() {
    return GatherInputLine([](char& c) {
        for (;;) {
            const ssize_t count = read(STDIN_FILENO, &c, 1);
            // A signal that asks the job to stop ends the question as the end of input would.
            if (count < 0 && errno == EINTR && !JobCancelRequested()) continue;
            return count > 0;
        }
    });
}

}  // namespace

bool ConsoleTerminal::interactive() const { return isatty(STDIN_FILENO) == 1; }

std::optional<std::string> ConsoleTerminal::readLine(const std::string& prompt, InputEcho echo) {
    if (echo == InputEcho::Normal) {
        ShowPrompt(prompt);
        return ReadInputLine();
    }
    // Echo goes off before the prompt shows, so that nothing typed after it can appear.
    EchoOff hidden;
    ShowPrompt(prompt);
    std::optional<std::string> line = ReadInputLine();
    if (!hidden.active()) return line;
    if (!line) std::fputc('\n', stderr);  // no line end was typed to move the cursor on
    return line;
}

void PrepareConsoleOutput() {}

bool ErrorIsConsole() { return isatty(STDERR_FILENO) == 1; }

bool OutputIsConsole() { return isatty(STDOUT_FILENO) == 1; }

DiskFile StandardInputStream() {
    const int copy = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    return DiskFile(copy, copy < 0 ? errno : 0);
}

int StandardOutputStream() { return STDOUT_FILENO; }

}  // namespace quarvel::cli
