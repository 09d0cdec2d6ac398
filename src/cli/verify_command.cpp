#include <cstdint>

#include "cli/crc_text.h"
#include "cli/diced_set_path.h"
#include "cli/exit_status.h"
#include "cli/json_report.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "dicer/file_messages.h"
#include "dicer/verify_set.h"

namespace quarvel::cli {

namespace {

// A set whose header stores a CRC-32 of 0 has none: its content cannot be checked.
std::string CrcSummary(uint32_t crc) {
    return crc == 0 ? std::string("no CRC-32 stored, content not checked") : "CRC-32 " + CrcHex(crc);
}
}

int RunVerify(const CommandLine& line, CliContext& context) {
    JobState state;
    std::optional<std::string> password;
    if (!TakeDicedSet(line, context.ui, state, password)) return kExitFailed;
    // With recovery data beside the set, every diced file is checked against it first, so that
    // each missing or damaged one is named, with whether the set can be repaired.
    // Recovery data that cannot be used is said so; the set is then checked on its own.
    const recovery::RecoveryFindings findings = LookForRecovery(state.DicedBase, context.ui);
    if (!findings.problem.empty() && !findings.usable()) context.ui.reportError(findings.problem);
    if (findings.usable() && !findings.check.whole()) {
        ReportPieces(findings.check, context.ui);
        context.ui.reportError(RepairVerdict(findings, AbsolutePath(line.file)));
        return kExitFailed;
    }

    const VerifyResult result = VerifySet(state, context.ui, password);
    if (line.json && result.outcome != JobOutcome::Refused)
        context.out << VerifyJson(state.Header, state.DicedBase, result);
    if (result.outcome == JobOutcome::Done) {
        if (line.json) return kExitDone;
        context.out << "OK: " << state.DicedCount << " diced files, " << static_cast<uint32_t>(state.Header.TotalSize)
                    << " bytes, " << CrcSummary(state.Header.TotalCrc) << '\n';
        if (findings.usable())
            context.out << "Recovery data: intact, worth " << DicedFilesWorth(findings, findings.check.recoverySlices)
                        << " diced files\n";
        return kExitDone;
    }
    if (result.outcome == JobOutcome::Failed && result.readError != 0) {
        context.ui.showMessage(
            CantReadMessage(result.unreadMember, result.readError, kRestoreFailureCaption, MessageIcon::Warning));
    } else if (result.outcome == JobOutcome::Failed) {
        context.ui.reportError(RestoredCorruptedMessage().text);
        if (!result.damagedMember.empty())
            context.ui.reportError("Damaged diced file: \"" + result.damagedMember + "\".");
    }
    return kExitFailed;
}

}  // namespace quarvel::cli
