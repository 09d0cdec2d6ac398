#include "common/path_text.h"
#include "cli/exit_status.h"
#include "cli/interrupt_cleanup.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "cli/terminal_text.h"
#include "format/diced_set.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_names.h"
#include "jobs/repair_and_check.h"
#include "jobs/repair_offer.h"

namespace quarvel::cli {

namespace {

// The password of --password-file, read before the repair changes anything and checked against
// the set where diced file 1 allows, so that a mistyped path or password undoes no rebuild. The
// set's own check of the rebuilt set takes it; a sealed set without it is not checked: its
// content can only be with its password, and a repair asks no questions. False after saying why
// it cannot be used.
bool TakeRepairPassword(const CommandLine& line, CliContext& context, const recovery::SetCheck& check,
                        std::optional<std::string>& password) {
    if (!line.passwordFile) return true;
    password = TakePasswordFile(*line.passwordFile, context.ui);
    return password && recovery::PasswordFitsBeforeRepair(check, context.ui, *password);
}

void Print(CliContext& context, const CommandLine& line, const std::string& what, const std::vector<std::string>& paths) {
    if (line.quiet) return;
    for (const std::string& path : paths) context.out << what << ": " << EscapeControls(path) << '\n';
}

// The hidden name need not hold the diced file's (a long one leaves no room): both are said.
void PrintKeptAside(CliContext& context, const CommandLine& line, const std::vector<recovery::KeptCopy>& copies) {
    if (line.quiet) return;
    for (const recovery::KeptCopy& copy : copies)
        context.out << "Kept aside: " << EscapeControls(copy.aside) << " (the damaged "
                    << EscapeControls(FileNamePart(copy.original)) << ")\n";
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

// What the set's own check said of the rebuilt set: when it did not pass, everything was put back.
int Conclude(const recovery::RepairOutcome& outcome, CliContext& context, const CommandLine& line) {
    if (outcome.check == recovery::RebuiltSetCheck::Passed) {
        if (line.quiet) return kExitDone;
        context.out << "Repaired: the set passes its own check.\n";
        if (!outcome.keptAside.empty())
            context.out << "Diced file 1's header came from the recovery data: the files it replaced are kept aside "
                           "until a restore gives what you expect.\n";
        PrintKeptAside(context, line, outcome.keptAside);
        return kExitDone;
    }
    if (outcome.check == recovery::RebuiltSetCheck::LeftToRestore) {
        // Each rebuilt file matched its recovery data; the damaged ones stay aside until the set
        // restores whole, which takes its password.
        if (!line.quiet)
            context.out << "Repaired: every rebuilt diced file matches the recovery data. The set is sealed: its "
                           "password is needed only to restore it, which checks the whole set.\n";
        PrintKeptAside(context, line, outcome.keptAside);
        return kExitDone;
    }
    if (InterruptCleanup::ExitStatus() != 0) return InterruptCleanup::ExitStatus();
    context.ui.reportError(PutBackText(outcome.check));
    for (const std::string& path : outcome.stuck) context.ui.reportError("Could not be put back: \"" + path + "\".");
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
    const std::string index = line.recoveryFile ? AbsolutePath(*line.recoveryFile) : recovery::RecoveryIndexName(base);
    if (const std::optional<std::string> problem = Unusable(findings, index)) {
        context.ui.reportError(*problem);
        return kExitFailed;
    }
    const RepairOffer offer = RepairOfferFor(findings);
    if (offer == RepairOffer::None) {
        if (!line.quiet) context.out << "Nothing to repair: every diced file is intact.\n";
        return kExitDone;
    }
    ReportPieces(findings.check, context.ui);
    if (offer == RepairOffer::BeyondRepair) {
        context.ui.reportError(RepairVerdict(findings, dicedFile));
        return kExitFailed;
    }
    std::optional<std::string> password;
    if (!TakeRepairPassword(line, context, findings.check, password)) return kExitFailed;
    const recovery::RepairSettings settings{line.memory.value_or(recovery::DefaultMemoryCap()), !line.noSync};
    const recovery::RepairOutcome outcome = recovery::RepairAndCheck(
        findings.set, findings.check, settings, [&] { return recovery::CheckRebuiltSet(base, context.ui, password); });
    if (outcome.end == recovery::RepairEnd::Cancelled)
        return InterruptCleanup::ExitStatus() != 0 ? InterruptCleanup::ExitStatus() : kExitFailed;
    if (outcome.end == recovery::RepairEnd::ShortOfRecovery) {
        context.ui.reportError(ShortOfRecovery(findings, outcome.result.shortBySlices));
        return kExitFailed;
    }
    Print(context, line, "Rebuilt", outcome.result.rebuilt);
    Print(context, line, "Put back", outcome.result.putBack);
    return Conclude(outcome, context, line);
}

}  // namespace quarvel::cli
