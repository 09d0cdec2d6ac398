#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/terminal_run.h"
#include "support/test_files.h"

namespace quarvel::testing {

// What one run of the built quarvel-cli gave.
struct CliRun {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out;  // standard output (on a terminal: everything the terminal showed)
    std::string err;  // standard error
};

// Runs quarvel-cli with the arguments, standard input from /dev/null, so without a terminal.
CliRun RunCli(const std::vector<std::string>& args);
// The same with the text on standard input, through a pipe.
CliRun RunCliWithInput(const std::vector<std::string>& args, const std::string& input);
// The most memory any command run so far took, in KiB.
long PeakOfCommands();

// Runs a bash script with $Q standing for the built quarvel-cli, for pipelines of it with other tools.
CliRun RunCliPipeline(const std::string& script);

// quarvel-cli started in the background (standard input from /dev/null, or the descriptor given),
// for a test that acts on it while it runs; finish() waits for its end.
class BackgroundCli {
public:
    explicit BackgroundCli(const std::vector<std::string>& args, int input = -1);
    ~BackgroundCli();
    int pid() const { return pid_; }
    CliRun finish();

private:
    TempFolder streams_;
    int pid_ = -1;
};

// Runs quarvel-cli on a pseudo-terminal (support/terminal_run.h). Everything shown lands in out.
CliRun RunCliOnTerminal(const std::vector<std::string>& args, const TerminalScript& script);

}  // namespace quarvel::testing
