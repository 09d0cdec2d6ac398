#include "cli/exit_status.h"
#include "cli/subcommands.h"
#include "common/command_boundary.h"
#include "common/memory.h"

namespace quarvel::cli {

namespace {

// Whether the command may take a password: a restore or a verify asks for one when the set is
// sealed; dice and repair take one only when told.
bool MayHoldPassword(const CommandLine& line) {
    switch (line.subcommand) {
        case Subcommand::Dice: return line.askPassword || line.passwordFile.has_value();
        case Subcommand::Repair: return line.passwordFile.has_value();
        case Subcommand::Restore:
        case Subcommand::Verify: return true;
        case Subcommand::Info:
        case Subcommand::Crc: return false;
    }
    return true;
}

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
    if (MayHoldPassword(line)) KeepMemoryPrivate();
    int status = kExitFailed;
    const bool ranToEnd = RunCommand(context.ui, [&] { status = Dispatch(line, context); });
    return ranToEnd ? status : kExitFailed;
}

}  // namespace quarvel::cli
