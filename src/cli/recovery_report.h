#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "cli/console_dialogue.h"
#include "recovery/par2_reader.h"
#include "recovery/recovery_check.h"

namespace quarvel::cli {

// The recovery data found beside a set and what it says about the set's files.
struct RecoveryFindings {
    recovery::RecoverySet set;
    recovery::SetCheck check;
    std::string folder;
};

// nullopt when no recovery files lie beside the set dicedBase. Recovery files that hold no
// usable recovery set are reported and count as none. Throws RecoveryError when a file cannot be read.
std::optional<RecoveryFindings> FindRecovery(const std::string& dicedBase, ConsoleDialogue& ui);

// One line per file that is not whole in place, on the error stream.
void ReportPieces(const recovery::SetCheck& check, ConsoleDialogue& ui);

// How many diced files' worth of recovery data the given number of slices is (rounded up).
uint32_t DicedFilesWorth(const RecoveryFindings& findings, uint32_t slices);

// What to say about a set that is not whole: that repair can mend it, or how much is missing.
std::string RepairVerdict(const RecoveryFindings& findings, const std::string& dicedFile);

// That the set can't be repaired, and how many more diced files' worth it would take.
std::string ShortOfRecovery(const RecoveryFindings& findings, uint32_t slices);

}  // namespace quarvel::cli
