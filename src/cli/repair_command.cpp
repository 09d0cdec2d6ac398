#include "cli/diced_set_path.h"
#include "cli/exit_status.h"
#include "cli/interrupt_cleanup.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "cli/terminal_text.h"
#include "dicer/diced_name.h"
#include "dicer/verify_set.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_repair.h"

namespace quarvel::cli {

namespace {

// The set's own check (header, size, CRC-32) over the rebuilt set; a sealed set asks for its password.
JobOutcome OwnCheck(const CommandLine& line, CliContext& context) {
    JobState state;
    std::optional<std::string> password;
    if (!TakeDicedSet(line, context.ui, state, password)) return JobOutcome::Refused;
    return VerifySet(state, context.ui, password).outcome;
}

void Print(CliContext& context, const CommandLine& line, const std::string& what, const std::vector<std::string>& paths) {
    if (line.quiet) return;
    for (const std::string& path : paths) context.out << what << ": " << EscapeControls(path) << '\n';
}

// Why the recovery data beside the set cannot mend it, or nothing when it can be used.
std::optional<std::string> Unusable(const recovery::RecoveryFindings& findings, const std::string& base) {
    switch (findings.state) {
        case recovery::RecoveryState::None: return "No recovery data for this set: \"" + base + ".par2\" is not there.";
        case recovery::RecoveryState::Usable:
        case recovery::RecoveryState::Cancelled: return std::nullopt;
        default: return findings.problem;
    }
}

// What the set's own check said of the rebuilt set: when it did not pass, everything is put back.
int Conclude(JobOutcome checked, recovery::RepairJournal& journal, CliContext& context, const CommandLine& line) {
    if (checked == JobOutcome::Done) {
        journal.keep(true);  // the rebuilt set is whole: the damaged copies have served their turn
        if (!line.quiet) context.out << "Repaired: the set passes its own check.\n";
        return kExitDone;
    }
    const std::vector<std::string> stuck = journal.undo();
    if (InterruptCleanup::ExitStatus() != 0) return InterruptCleanup::ExitStatus();
    context.ui.reportError(checked == JobOutcome::Failed
                               ? "The rebuilt set does not pass its own check: every file was put back as it was."
                               : "The rebuilt set was not checked: every file was put back as it was.");
    for (const std::string& path : stuck) context.ui.reportError("Could not be put back: \"" + path + "\".");
    return kExitFailed;
}

}  // namespace

int RunRepair(const CommandLine& line, CliContext& context) {
    const std::string dicedFile = AbsolutePath(line.file);
    const std::string base = DicedBaseOf(dicedFile);
    const recovery::RecoveryFindings findings = LookForRecovery(base, context.ui);
    if (const std::optional<std::string> problem = Unusable(findings, base)) {
        context.ui.reportError(*problem);
        return kExitFailed;
    }
    if (findings.check.whole()) {
        if (!line.quiet) context.out << "Nothing to repair: every diced file is intact.\n";
        return kExitDone;
    }
    ReportPieces(findings.check, context.ui);
    if (!findings.check.repairable()) {
        context.ui.reportError(RepairVerdict(findings, dicedFile));
        return kExitFailed;
    }
    // A signal stops the repair and the check after it; the journal puts back what was changed.
    recovery::RepairJournal journal;
    InterruptCleanup cleanup;
    recovery::RepairResult result;
    try {
        result = recovery::RepairSet(findings.set, findings.check, journal, recovery::RepairSettings{
                                                                                recovery::kDefaultMemoryCap, !line.noSync});
    } catch (const recovery::RecoveryCancelled&) {
        journal.undo();
        return InterruptCleanup::ExitStatus() != 0 ? InterruptCleanup::ExitStatus() : kExitFailed;
    }
    if (!result.repaired) {
        context.ui.reportError(ShortOfRecovery(findings, result.shortBySlices));
        return kExitFailed;
    }
    Print(context, line, "Rebuilt", result.rebuilt);
    Print(context, line, "Put back", result.putBack);
    return Conclude(OwnCheck(line, context), journal, context, line);
}

}  // namespace quarvel::cli
