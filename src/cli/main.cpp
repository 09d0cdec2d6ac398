/*
 * Parses the arguments, builds the terminal, dialogue and context a subcommand works with, runs it
 * and returns its status, unless the output could not be written.
 */
#include <iostream>

#include "cli/cli_options.h"
#include "cli/console_dialogue.h"
#include "cli/console_terminal.h"
#include "cli/exit_status.h"
#include "cli/subcommands.h"

using namespace quarvel::cli;

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!parsed.command) return parsed.exitStatus;
    const CommandLine& line = *parsed.command;

    PrepareConsoleOutput();
    ConsoleTerminal terminal;
    // The bar is for a person watching; redirected output and --quiet get none of it.
    ConsoleSettings settings{!line.quiet && ErrorIsConsole()};
    ConsoleDialogue ui(terminal, std::cerr, settings);
    CliContext context{terminal, ui, std::cout};
    const int status = RunSubcommand(line, context);

    // Buffered output may fail only at this flush, on a full disk for example; unchecked, a script
    // would get the subcommand's status for truncated results.
    if (!(std::cout << std::flush)) {
        ui.reportError("Can't write the output.");
        return kExitFailed;
    }
    return status;
}
