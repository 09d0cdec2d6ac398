#include "cli/diced_set_path.h"
#include "cli/exit_status.h"
#include "cli/interrupt_cleanup.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "cli/terminal_text.h"
#include "dicer/diced_header_io.h"
#include "dicer/diced_name.h"
#include "dicer/verify_set.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_repair.h"

namespace quarvel::cli {

namespace {

// How the set's own check of a rebuilt set ended.
enum class OwnCheckEnd { Passed, Failed, NotMade, Sealed };

// The set's own check (header, size, CRC-32) over the rebuilt set. A sealed set without
// --password-file is not checked: its content can only be with its password, and a repair asks
// no questions.
OwnCheckEnd OwnCheck(const CommandLine& line, CliContext& context, const std::string& base) {
    JobState state;
    state.DicedBase = base;
    std::optional<std::string> password;
    if (line.passwordFile && !(password = TakePasswordFile(*line.passwordFile, context.ui))) return OwnCheckEnd::NotMade;
    DicedHeader header;
    if (!password && ReadDicedHeader(MakeDicedName(state.DicedBase, 1), header) && header.HasPassword != 0)
        return OwnCheckEnd::Sealed;
    switch (VerifySet(state, context.ui, password).outcome) {
        case JobOutcome::Done: return OwnCheckEnd::Passed;
        case JobOutcome::Failed: return OwnCheckEnd::Failed;
        default: return OwnCheckEnd::NotMade;
    }
}

void Print(CliContext& context, const CommandLine& line, const std::string& what, const std::vector<std::string>& paths) {
    if (line.quiet) return;
    for (const std::string& path : paths) context.out << what << ": " << EscapeControls(path) << '\n';
}

// Why the recovery data beside the set cannot mend it, or nothing when it can be used.
std::optional<std::string> Unusable(const recovery::RecoveryFindings& findings, const std::string& index) {
    switch (findings.state) {
        case recovery::RecoveryState::None: return "No recovery data for this set: \"" + index + "\" is not there.";
        case recovery::RecoveryState::Usable:
        case recovery::RecoveryState::Cancelled: return std::nullopt;
        default: return findings.problem;
    }
}

// What the set's own check said of the rebuilt set: when it did not pass, everything is put back.
int Conclude(OwnCheckEnd checked, recovery::RepairJournal& journal, CliContext& context, const CommandLine& line) {
    if (checked == OwnCheckEnd::Passed) {
        journal.keep(true);  // the rebuilt set is whole: the damaged copies have served their turn
        if (!line.quiet) context.out << "Repaired: the set passes its own check.\n";
        return kExitDone;
    }
    if (checked == OwnCheckEnd::Sealed) {
        // Each rebuilt file matched its recovery data; the damaged ones stay aside until the set
        // restores whole, which takes its password.
        if (!line.quiet) {
            context.out << "Repaired: every rebuilt diced file matches the recovery data. The set is sealed: its "
                           "password is needed only to restore it, which checks the whole set.\n";
            for (const std::string& aside : journal.aside()) context.out << "Kept aside: " << EscapeControls(aside) << '\n';
        }
        journal.keep(false);
        return kExitDone;
    }
    const std::vector<std::string> stuck = journal.undo();
    if (InterruptCleanup::ExitStatus() != 0) return InterruptCleanup::ExitStatus();
    context.ui.reportError(checked == OwnCheckEnd::Failed
                               ? "The rebuilt set does not pass its own check: every file was put back as it was."
                               : "The rebuilt set was not checked: every file was put back as it was.");
    for (const std::string& path : stuck) context.ui.reportError("Could not be put back: \"" + path + "\".");
    return kExitFailed;
}

}  // namespace

int RunRepair(const CommandLine& line, CliContext& context) {
    const std::string dicedFile = AbsolutePath(line.file);
    const std::string base = DicedBaseOf(dicedFile);
    // A signal stops the check, the repair and the check after it; the journal puts back what was changed.
    InterruptCleanup cleanup;
    const recovery::RecoveryFindings findings = LookForRecovery(base, context.ui, line.recoveryFile);
    if (findings.state == recovery::RecoveryState::Cancelled) return InterruptCleanup::ExitStatus();
    const std::string index = line.recoveryFile ? AbsolutePath(*line.recoveryFile) : base + ".par2";
    if (const std::optional<std::string> problem = Unusable(findings, index)) {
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
    recovery::RepairJournal journal;
    recovery::RepairResult result;
    try {
        const recovery::RepairSettings settings{line.memory.value_or(recovery::DefaultMemoryCap()), !line.noSync};
        result = recovery::RepairSet(findings.set, findings.check, journal, settings);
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
    return Conclude(OwnCheck(line, context, base), journal, context, line);
}

}  // namespace quarvel::cli
