#pragma once
#include <ostream>

#include "cli/cli_options.h"
#include "cli/console_dialogue.h"
#include "cli/terminal.h"

namespace quarvel::cli {

// What every subcommand works with: the terminal for questions, the engines' console dialogue
// (which also reports failures on the error stream) and the stream for results.
struct CliContext {
    Terminal& terminal;
    ConsoleDialogue& ui;
    std::ostream& out;
};

// Each returns the exit status; refusals and failures have been reported through the dialogue.
int RunDice(const CommandLine& line, CliContext& context);
int RunRestore(const CommandLine& line, CliContext& context);
int RunVerify(const CommandLine& line, CliContext& context);
int RunRepair(const CommandLine& line, CliContext& context);
int RunInfo(const CommandLine& line, CliContext& context);
int RunCrc(const CommandLine& line, CliContext& context);

// Runs the subcommand of the line behind the run-time error boundary: an exception ends it with
// the standard error message and exit status 1.
int RunSubcommand(const CommandLine& line, CliContext& context);

}  // namespace quarvel::cli
