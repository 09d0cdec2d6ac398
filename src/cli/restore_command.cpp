#include "common/path_text.h"
#include "cli/exit_status.h"
#include "cli/interrupt_cleanup.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "cli/target_folder_check.h"
#include "cli/terminal_text.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
#include "jobs/repair_offer.h"
#include "jobs/restore_engine.h"
#include "jobs/set_recovery.h"
#include "recovery/recovery_names.h"

namespace quarvel::cli {

namespace {

// A set whose header stores no CRC-32 cannot tell a damaged diced file from its own: recovery data
// beside it checks it before anything is written. True when the data shows damage, which is said.
bool DamageOnlyTheDataShows(const CommandLine& line, CliContext& context, const std::string& dicedBase) {
    DicedHeader header;
    if (!ReadDicedHeader(FindDicedMember(dicedBase, 1), header) || header.TotalCrc != 0) return false;
    if (recovery::FindRecoveryFiles(dicedBase).usable.empty()) return false;
    const recovery::RecoveryFindings findings = LookForRecovery(dicedBase, context.ui);
    if (!findings.usable() || findings.check.whole()) return false;
    ReportPieces(findings.check, context.ui);
    context.ui.reportError(RepairVerdict(findings, AbsolutePath(line.file)));
    return true;
}

}  // namespace

int RunRestore(const CommandLine& line, CliContext& context) {
    JobState state;
    RestoreAnswers answers;
    answers.overwriteConfirmed = line.force;
    if (!TakeDicedSet(line, context.ui, state, answers.password)) return kExitFailed;
    const std::string target = line.target ? AbsolutePath(*line.target) : FolderPart(state.DicedBase);
    if (const std::optional<Refusal> refusal = TargetFolderRefusal(target, 0)) {
        context.ui.showNote(refusal->note());
        return kExitFailed;
    }

    state.FlushToDevice = !line.noSync;
    JobOutcome outcome = JobOutcome::Failed;
    {
        InterruptCleanup cleanup;
        if (DamageOnlyTheDataShows(line, context, state.DicedBase)) return kExitFailed;
        if (InterruptCleanup::ExitStatus() != 0) return InterruptCleanup::ExitStatus();
        outcome = RestoreFile(state, context.ui, target, answers);
        if (outcome != JobOutcome::Done && InterruptCleanup::ExitStatus() != 0) return InterruptCleanup::ExitStatus();
    }
    if (outcome == JobOutcome::Done) {
        if (!line.quiet) context.out << EscapeControls(WithTrailingSeparator(target) + FileNamePart(state.DicedBase)) << '\n';
        return kExitDone;
    }
    // The console said why when it declined the overwrite; the set itself was not looked at.
    if (outcome == JobOutcome::Declined) return kExitFailed;
    // A set that failed may be one that its recovery data can mend.
    const recovery::RecoveryFindings findings = FindSetRecovery(state.DicedBase);
    if (RepairOfferFor(findings) != RepairOffer::None)
        context.ui.reportError(RepairVerdict(findings, AbsolutePath(line.file)));
    return kExitFailed;
}

}  // namespace quarvel::cli
