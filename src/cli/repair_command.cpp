#include <filesystem>

#include "cli/diced_set_path.h"
#include "cli/exit_status.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "dicer/diced_name.h"
#include "dicer/verify_set.h"
#include "recovery/recovery_repair.h"

namespace quarvel::cli {

namespace {

// The set's own check (header, size, CRC-32) over the rebuilt set; a sealed set asks for its password.
bool SetPassesItsOwnCheck(const CommandLine& line, CliContext& context) {
    JobState state;
    std::optional<std::string> password;
    if (!TakeDicedSet(line, context.ui, state, password)) return false;
    return VerifySet(state, context.ui, password).outcome == JobOutcome::Done;
}

void Print(CliContext& context, const CommandLine& line, const std::string& what, const std::vector<std::string>& paths) {
    if (line.quiet) return;
    for (const std::string& path : paths) context.out << what << ": " << path << '\n';
}

}  // namespace

int RunRepair(const CommandLine& line, CliContext& context) {
    const std::string dicedFile = AbsolutePath(line.file);
    const std::string base = DicedBaseOf(dicedFile);
    const std::optional<RecoveryFindings> findings = FindRecovery(base, context.ui);
    if (!findings) {
        context.ui.reportError("No recovery data for this set: \"" + base + ".par2\" is not there.");
        return kExitFailed;
    }
    if (findings->check.whole()) {
        if (!line.quiet) context.out << "Nothing to repair: every diced file is intact.\n";
        return kExitDone;
    }
    ReportPieces(findings->check, context.ui);
    if (!findings->check.repairable()) {
        context.ui.reportError(RepairVerdict(*findings, dicedFile));
        return kExitFailed;
    }
    const recovery::RepairResult result = recovery::RepairSet(findings->set, findings->check);
    if (!result.repaired) {
        context.ui.reportError(ShortOfRecovery(*findings, result.shortBySlices));
        return kExitFailed;
    }
    Print(context, line, "Rebuilt", result.rebuilt);
    Print(context, line, "Renamed back", result.renamedBack);
    if (!SetPassesItsOwnCheck(line, context)) {
        for (const std::string& aside : result.keptAside)
            context.ui.reportError("The damaged file is kept as \"" + aside + "\".");
        return kExitFailed;
    }
    // The rebuilt set is whole by its own check: the damaged copies have served their turn.
    for (const std::string& aside : result.keptAside) std::filesystem::remove(aside);
    if (!line.quiet) context.out << "Repaired: the set passes its own check.\n";
    return kExitDone;
}

}  // namespace quarvel::cli
