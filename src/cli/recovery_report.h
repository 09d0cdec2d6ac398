#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "cli/console_dialogue.h"
#include "recovery/recovery_findings.h"

namespace quarvel::cli {

// The recovery data beside the set dicedBase held against the set (jobs/set_recovery.h), its notes (recovery
// files refused, files it lists that are not the set's) reported on the error stream. Throws
// RecoveryError when a file cannot be read.
recovery::RecoveryFindings LookForRecovery(const std::string& dicedBase, ConsoleDialogue& ui,
                                           const std::optional<std::string>& recoveryFile = std::nullopt);

// One line per diced file of the set that is not whole in place, on the error stream.
void ReportPieces(const recovery::SetCheck& check, ConsoleDialogue& ui);

// How many whole diced files the given number of recovery slices can rebuild (rounded down).
uint32_t WholeDicedFilesWorth(const recovery::RecoveryFindings& findings, uint32_t slices);
// What the recovery slices can rebuild, in words: "worth 2 diced files", or for fewer slices
// than a diced file takes, how many slices and what they mend.
std::string WorthText(const recovery::RecoveryFindings& findings, uint32_t slices);

// What to say about a set that is not whole: that repair can mend it, or how much is missing.
std::string RepairVerdict(const recovery::RecoveryFindings& findings, const std::string& dicedFile);

// That the set can't be repaired, and how many more diced files' worth it would take.
std::string ShortOfRecovery(const recovery::RecoveryFindings& findings, uint32_t slices);

}  // namespace quarvel::cli
