#include "cli/exit_status.h"
#include "cli/subcommands.h"
#include "common/command_boundary.h"

namespace quarvel::cli {

namespace {

int Dispatch(const CommandLine& line, CliContext& context) {
    switch (line.subcommand) {
        case Subcommand::Dice: return RunDice(line, context);
        case Subcommand::Restore: return RunRestore(line, context);
        case Subcommand::Verify: return RunVerify(line, context);
        case Subcommand::Repair: return RunRepair(line, context);
        case Subcommand::Info: return RunInfo(line, context);
        case Subcommand::Crc: return RunCrc(line, context);
    }
    return kExitUsage;
}

}  // namespace

int RunSubcommand(const CommandLine& line, CliContext& context) {
    int status = kExitFailed;
    const bool ranToEnd = RunCommand(context.ui, [&] { status = Dispatch(line, context); });
    return ranToEnd ? status : kExitFailed;
}

}  // namespace quarvel::cli
