#pragma once
#include <cstdint>
#include <string>

#include "cli/console_dialogue.h"
#include "recovery/recovery_findings.h"

namespace quarvel::cli {

// The recovery data beside the set dicedBase (recovery/recovery_findings.h), its notes (recovery
// files refused, files it lists that are not the set's) reported on the error stream. Throws
// RecoveryError when a file cannot be read.
recovery::RecoveryFindings LookForRecovery(const std::string& dicedBase, ConsoleDialogue& ui);

// One line per diced file of the set that is not whole in place, on the error stream.
void ReportPieces(const recovery::SetCheck& check, ConsoleDialogue& ui);

// How many diced files' worth of recovery data the given number of slices is (rounded up).
uint32_t DicedFilesWorth(const recovery::RecoveryFindings& findings, uint32_t slices);

// What to say about a set that is not whole: that repair can mend it, or how much is missing.
std::string RepairVerdict(const recovery::RecoveryFindings& findings, const std::string& dicedFile);

// That the set can't be repaired, and how many more diced files' worth it would take.
std::string ShortOfRecovery(const recovery::RecoveryFindings& findings, uint32_t slices);

}  // namespace quarvel::cli
