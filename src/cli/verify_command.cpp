#include <cstdint>

#include "cli/crc_text.h"
#include "common/path_text.h"
#include "cli/exit_status.h"
#include "cli/json_report.h"
#include "cli/recovery_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
#include "format/set_check.h"
#include "files/file_messages.h"
#include "jobs/repair_offer.h"
#include "jobs/verify_set.h"

namespace quarvel::cli {

namespace {

// A set whose header stores a CRC-32 of 0 has none: its content cannot be checked.
std::string CrcSummary(uint32_t crc) {
    return crc == 0 ? std::string("no CRC-32 stored, content not checked") : "CRC-32 " + CrcHex(crc);
}

// The recovery data names diced files that are not whole: each is named, with whether the set
// can be repaired. For --json, the answer with diced file 1's header when it still reads.
int ReportDamage(const CommandLine& line, CliContext& context, const std::string& base,
                 const recovery::RecoveryFindings& findings) {
    ReportPieces(findings.check, context.ui);
    context.ui.reportError(RepairVerdict(findings, AbsolutePath(line.file)));
    if (line.json) {
        DicedHeader header;
        const bool readable = ReadDicedHeader(MakeDicedName(base, 1), header);
        const char* verdict = RepairOfferFor(findings) == RepairOffer::Rebuild ? "repairable" : "beyond_repair";
        context.out << VerifyJson(base, VerifyAnswer{readable ? &header : nullptr, verdict, "", &findings});
    }
    return kExitFailed;
}

void ReportFailure(CliContext& context, const VerifyResult& result) {
    if (result.readError != 0) {
        context.ui.showRefusal(
            CantReadMessage(result.unreadMember, result.readError, kRestoreFailureCaption, MessageIcon::Warning));
        return;
    }
    // A check restores nothing, and says so in its own words.
    context.ui.showRefusal(CorruptedSetMessage());
    if (result.damagedHeader)
        context.ui.showRefusal(DamagedHeader(result.damagedMember));
    else if (result.failsAuthentication)
        context.ui.showRefusal(DamagedChunk(result.damagedMember));
    else if (!result.damagedMember.empty())
        context.ui.showRefusal(DamagedLength(result.damagedMember));
}

}  // namespace

int RunVerify(const CommandLine& line, CliContext& context) {
    JobState state;
    std::optional<std::string> password;
    if (!TakeDicedSet(line, context.ui, state, password)) return kExitFailed;
    // With recovery data beside the set, every diced file is checked against it first, so that
    // each missing or damaged one is named, with whether the set can be repaired. Recovery data
    // that cannot be used is said so, and the set is checked on its own.
    const recovery::RecoveryFindings findings = LookForRecovery(state.DicedBase, context.ui, line.recoveryFile);
    if (!findings.problem.empty() && !findings.usable()) context.ui.reportError(findings.problem);
    if (RepairOfferFor(findings) != RepairOffer::None) return ReportDamage(line, context, state.DicedBase, findings);

    const VerifyResult result = VerifySet(state, context.ui, password);
    const bool whole = result.outcome == JobOutcome::Done;
    if (line.json && result.outcome != JobOutcome::Refused)
        context.out << VerifyJson(state.DicedBase,
                                  VerifyAnswer{&state.Header, whole ? "ok" : "corrupted", result.damagedMember, &findings});
    if (!whole) {
        if (result.outcome == JobOutcome::Failed) ReportFailure(context, result);
        return kExitFailed;
    }
    if (line.json) return kExitDone;
    context.out << "OK: " << state.DicedCount << " diced files, " << RecordedSourceSize(state.Header)
                << " bytes, " << CrcSummary(state.Header.TotalCrc) << '\n';
    if (findings.usable()) context.out << "Recovery data: intact, " << WorthText(findings, findings.check.recoverySlices) << '\n';
    return kExitDone;
}

}  // namespace quarvel::cli
