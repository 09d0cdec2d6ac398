#include "cli/diced_set_path.h"
#include "cli/exit_status.h"
#include "cli/interrupt_cleanup.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "cli/target_folder_check.h"
#include "cli/terminal_text.h"
#include "common/path_text.h"
#include "dicer/restore_engine.h"

namespace quarvel::cli {

int RunRestore(const CommandLine& line, CliContext& context) {
    JobState state;
    if (!TakeDicedSet(line, context.ui, state)) return kExitFailed;
    const std::string target = line.target ? AbsolutePath(*line.target) : FolderPart(state.DicedBase);
    if (const std::optional<Message> refusal = TargetFolderRefusal(target, 0)) {
        context.ui.showMessage(*refusal);
        return kExitFailed;
    }

    state.FlushToDevice = !line.noSync;
    JobOutcome outcome = JobOutcome::Failed;
    {
        InterruptCleanup cleanup;
        outcome = RestoreFile(state, context.ui, target);
        if (outcome != JobOutcome::Done && InterruptCleanup::ExitStatus() != 0) return InterruptCleanup::ExitStatus();
    }
    if (outcome == JobOutcome::Done) {
        if (!line.quiet) context.out << EscapeControls(WithTrailingSeparator(target) + FileNamePart(state.DicedBase)) << '\n';
        return kExitDone;
    }
    // The engine stops silently after a No to the overwrite question; a script still needs the reason.
    if (!context.ui.refusedOverwrite().empty()) {
        context.ui.reportError(context.ui.refusedOverwrite());
        return kExitFailed;
    }
    // A set that failed may be one that its recovery data can mend.
    const std::optional<RecoveryFindings> findings = FindRecovery(state.DicedBase, context.ui);
    if (findings && !findings->check.whole()) context.ui.reportError(RepairVerdict(*findings, AbsolutePath(line.file)));
    return kExitFailed;
}

}  // namespace quarvel::cli
