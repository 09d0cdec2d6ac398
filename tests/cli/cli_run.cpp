#include "cli/cli_run.h"

#include <cerrno>
#include <csignal>
#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_files.h"

extern char** environ;

namespace quarvel::testing {

namespace {

std::vector<char*> ArgumentVector(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

int ExitStatus(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1; }

std::string TextOf(const std::string& path) {
    const Bytes bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Reads what the terminal shows until text appears, the program ends, or time runs out.
bool ReadUntil(int master, std::string& shown, size_t from, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (text.empty() || shown.find(text, from) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 200) <= 0) continue;
        char buffer[4096];
        const ssize_t count = read(master, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;  // the program closed the terminal
        shown.append(buffer, static_cast<size_t>(count));
    }
    return true;
}

// Starts quarvel-cli with its output streams in files of the folder; standard input from the
// descriptor given, else from /dev/null.
pid_t SpawnCli(const std::vector<std::string>& args, const TempFolder& streams, int input = -1, bool inShell = false) {
    std::vector<std::string> all{QUARVEL_CLI};
    if (inShell) all = {"/bin/bash", "-c", "Q=" QUARVEL_CLI "; " + args.front()};
    else all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv = ArgumentVector(all);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.file("out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, streams.file("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start quarvel-cli");
    return child;
}

CliRun WaitForCli(pid_t child, const TempFolder& streams) {
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    return CliRun{ExitStatus(waitStatus), TextOf(streams.file("out")), TextOf(streams.file("err"))};
}

}  // namespace

long PeakOfCommands() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

CliRun RunCli(const std::vector<std::string>& args) {
    TempFolder streams;
    return WaitForCli(SpawnCli(args, streams), streams);
}

CliRun RunCliWithInput(const std::vector<std::string>& args, const std::string& input) {
    TempFolder streams;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = SpawnCli(args, streams, ends[0]);
    close(ends[0]);
    // A command that stops reading early (a refusal, a stream too long) leaves the rest unread:
    // an EPIPE for this writer, not a signal that ends the test.
    std::signal(SIGPIPE, SIG_IGN);
    if (!input.empty() && write(ends[1], input.data(), input.size()) < 0) {}
    close(ends[1]);
    return WaitForCli(child, streams);
}

CliRun RunCliPipeline(const std::string& script) {
    TempFolder streams;
    return WaitForCli(SpawnCli({script}, streams, -1, true), streams);
}

BackgroundCli::BackgroundCli(const std::vector<std::string>& args, int input) : pid_(SpawnCli(args, streams_, input)) {}

BackgroundCli::~BackgroundCli() {
    if (pid_ > 0) finish();
}

CliRun BackgroundCli::finish() {
    const CliRun run = WaitForCli(pid_, streams_);
    pid_ = -1;
    return run;
}

CliRun RunCliOnTerminal(const std::vector<std::string>& args, const TerminalScript& script) {
    std::vector<std::string> all{QUARVEL_CLI};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv = ArgumentVector(all);

    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) throw std::runtime_error("cannot open a pseudo-terminal");
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    CliRun run;
    size_t from = 0;
    for (const auto& [prompt, answer] : script) {
        // An empty prompt types the answer at once, ahead of any prompt.
        if (!prompt.empty() && !ReadUntil(master, run.out, from, prompt)) break;
        from = run.out.size();
        const std::string typed = answer + "\n";
        if (write(master, typed.data(), typed.size()) < 0) break;
    }
    ReadUntil(master, run.out, from, "");  // the rest, until the program closes the terminal
    close(master);
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    run.status = ExitStatus(waitStatus);
    return run;
}

}  // namespace quarvel::testing
