/*
 * Starts the built quarvel-cli as a child process and gathers its exit status and output for the
 * tests. SpawnCli sends both output streams to files in a TempFolder, and WaitForCli reads them
 * back once the child has ended, so the folder must outlive the child. Plain, piped-input, shell
 * and background runs share these two steps; a terminal run goes through RunOnTerminal instead.
 */
#include "cli/cli_run.h"

#include <cerrno>
#include <csignal>
#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_files.h"

extern char** environ;

namespace quarvel::testing {

namespace {

// The pointers lead into the strings of args, so args must stay alive and unchanged until the
// spawn is done. The closing null is what ends an argv for posix_spawn.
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

// Starts quarvel-cli with its output streams in files of the folder; standard input from the
// descriptor given, else from /dev/null.
pid_t SpawnCli(const std::vector<std::string>& args, const TempFolder& streams, int input = -1, bool inShell = false) {
    std::vector<std::string> all{QUARVEL_CLI};
    // Only the first argument counts here: it is the whole script, run after Q has been set to the
    // program's path. The status is then the one bash ends with.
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
    // Blocks until the child ends; only then are the files complete enough to read.
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    return CliRun{ExitStatus(waitStatus), TextOf(streams.file("out")), TextOf(streams.file("err"))};
}

}  // namespace

long PeakOfCommands() {
    // RUSAGE_CHILDREN covers only children already waited for, and ru_maxrss is the largest single
    // one, not their sum.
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
    // Close-on-exec keeps the write end out of the child, which would otherwise hold its own input
    // open and never see its end. The copy made on standard input stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = SpawnCli(args, streams, ends[0]);
    // With the parent's read end closed, the child holds the only one, so its exit makes a pending
    // write fail instead of block.
    close(ends[0]);
    // A command that stops reading early (a refusal, a stream too long) leaves the rest unread:
    // an EPIPE for this writer, not a signal that ends the test.
    std::signal(SIGPIPE, SIG_IGN);
    if (!input.empty() && write(ends[1], input.data(), input.size()) < 0) {}
    // Must come before the wait: a child reading to the end of input would otherwise never finish.
    close(ends[1]);
    return WaitForCli(child, streams);
}

CliRun RunCliPipeline(const std::string& script) {
    TempFolder streams;
    return WaitForCli(SpawnCli({script}, streams, -1, true), streams);
}

// streams_ is declared before pid_ and so exists by the time SpawnCli uses it.
BackgroundCli::BackgroundCli(const std::vector<std::string>& args, int input) : pid_(SpawnCli(args, streams_, input)) {}

BackgroundCli::~BackgroundCli() {
    if (pid_ > 0) finish();
}

CliRun BackgroundCli::finish() {
    const CliRun run = WaitForCli(pid_, streams_);
    // Marks the child as reaped, so the destructor does not wait for it a second time.
    pid_ = -1;
    return run;
}

CliRun RunCliOnTerminal(const std::vector<std::string>& args, const TerminalScript& script) {
    std::vector<std::string> all{QUARVEL_CLI};
    all.insert(all.end(), args.begin(), args.end());
    TerminalRun run = RunOnTerminal(std::move(all), script);
    return CliRun{run.status, std::move(run.shown), {}};
}

}  // namespace quarvel::testing
