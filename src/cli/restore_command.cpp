#include "common/path_text.h"
#include "cli/console_terminal.h"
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
#include "jobs/restore_target.h"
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

// How messages name standard output.
constexpr const char* kStandardOutputName = "standard output";

// The folder the restored file goes to: that of --output, of --target, or the set's own.
std::string TargetFolderOf(const CommandLine& line, const JobState& state) {
    if (line.output && *line.output != kStandardStream) {
        const std::string folder = FolderPart(AbsolutePath(*line.output));
        return folder.empty() ? "/" : folder;
    }
    return line.target ? AbsolutePath(*line.target) : FolderPart(state.DicedBase);
}

}  // namespace

int RunRestore(const CommandLine& line, CliContext& context) {
    const bool toOutput = line.output == std::string(kStandardStream);
    // A restored file's bytes are for a pipe or a file, not for a person's screen.
    if (toOutput && !line.force && OutputIsConsole()) {
        context.ui.reportError("restore --output - writes the file's bytes to standard output, which is a terminal: "
                               "pipe or redirect it, or add --force.");
        return kExitUsage;
    }
    JobState state;
    RestoreAnswers answers;
    answers.overwriteConfirmed = line.force;
    if (!TakeDicedSet(line, context.ui, state, answers.password)) return kExitFailed;
    if (line.output && !toOutput) answers.restoredPath = AbsolutePath(*line.output);
    std::optional<RestoreStream> stream;
    if (toOutput) {
        IgnoreBrokenPipe();
        answers.stream = &stream.emplace(StandardOutputStream(), kStandardOutputName);
    }
    const std::string target = TargetFolderOf(line, state);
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
    if (stream && stream->readerGone()) return kExitReaderGone;
    if (outcome == JobOutcome::Done) {
        const std::string restored = answers.restoredPath.value_or(WithTrailingSeparator(target) + FileNamePart(state.DicedBase));
        if (!line.quiet && !stream) context.out << EscapeControls(restored) << '\n';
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
