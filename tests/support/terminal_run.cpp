/*
 * Runs a program on a pseudo-terminal and plays a script of prompts and answers to it.
 * RunOnTerminal forks the child, then alternates between ReadUntil, which gathers output in
 * run.shown, and typing the answer; at the end it drains the output and collects the exit status.
 */
#include "support/terminal_run.h"

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::testing {

namespace {

// Reads what the terminal shows until text appears, the program ends, or time runs out.
bool ReadUntil(int master, std::string& shown, size_t from, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // An empty text never ends the loop, so such a call reads until the terminal closes or the
    // deadline passes.
    while (text.empty() || shown.find(text, from) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pollfd ready{master, POLLIN, 0};
        // The short wait brings a silent program back to the deadline check every 200 ms.
        if (poll(&ready, 1, 200) <= 0) continue;
        char buffer[4096];
        const ssize_t count = read(master, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;  // the program closed the terminal
        shown.append(buffer, static_cast<size_t>(count));
    }
    return true;
}

}  // namespace

TerminalRun RunOnTerminal(std::vector<std::string> args, const TerminalScript& script) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) throw std::runtime_error("cannot open a pseudo-terminal");
    if (child == 0) {
        execv(argv[0], argv.data());
        // _exit skips the exit handlers and stream buffers the child copied from the test process.
        _exit(127);
    }
    TerminalRun run;
    size_t from = 0;
    for (const auto& [prompt, answer] : script) {
        if (!prompt.empty() && !ReadUntil(master, run.shown, from, prompt)) break;
        // The next prompt is searched for only past this point, so one already answered cannot
        // match again.
        from = run.shown.size();
        const std::string typed = answer + "\n";
        if (write(master, typed.data(), typed.size()) < 0) break;
    }
    ReadUntil(master, run.shown, from, "");  // the rest, until the program closes the terminal
    close(master);
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    // A program ended by a signal has no exit status and gives -1.
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return run;
}

}  // namespace quarvel::testing
