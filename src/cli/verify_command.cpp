#include <cstdint>

#include "cli/crc_text.h"
#include "cli/exit_status.h"
#include "cli/json_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "dicer/restore_engine.h"

namespace quarvel::cli {

namespace {
constexpr const char* kCorruptedText =
    "Warning!\r\nRestored file is corrupted.You may wish to try restoring file again.";
}

int RunVerify(const CommandLine& line, CliContext& context) {
    JobState state;
    if (!TakeDicedSet(line, context.ui, state)) return kExitFailed;

    const VerifyResult result = VerifySet(state, context.ui);
    if (line.json && result.outcome != JobOutcome::Refused)
        context.out << VerifyJson(state.Header, state.DicedBase, result);
    if (result.outcome == JobOutcome::Done) {
        if (line.json) return kExitDone;
        context.out << "OK: " << state.DicedCount << " diced files, " << static_cast<uint32_t>(state.Header.TotalSize)
                    << " bytes, CRC-32 " << CrcHex(state.Header.TotalCrc) << '\n';
        return kExitDone;
    }
    if (result.outcome == JobOutcome::Failed) {
        context.ui.reportError(kCorruptedText);
        if (!result.damagedMember.empty())
            context.ui.reportError("Damaged diced file: \"" + result.damagedMember + "\".");
    }
    return kExitFailed;
}

}  // namespace quarvel::cli
