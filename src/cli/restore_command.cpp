#include "common/path_text.h"
#include "cli/exit_status.h"
#include "cli/interrupt_cleanup.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "cli/target_folder_check.h"
#include "cli/terminal_text.h"
#include "jobs/repair_offer.h"
#include "jobs/restore_engine.h"

namespace quarvel::cli {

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
    const recovery::RecoveryFindings findings = recovery::FindRecovery(state.DicedBase);
    if (RepairOfferFor(findings) != RepairOffer::None)
        context.ui.reportError(RepairVerdict(findings, AbsolutePath(line.file)));
    return kExitFailed;
}

}  // namespace quarvel::cli
