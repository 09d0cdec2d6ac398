#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "recovery/recovery_check.h"
#include "recovery/recovery_layout.h"

namespace quarvel::recovery {

// One change a repair made to its folder: to was made, as a new file when from is empty, else by
// renaming from.
struct RepairStep {
    std::string from;
    std::string to;
};

struct RepairResult {
    bool repaired = false;
    uint32_t shortBySlices = 0;            // when not: how many more recovery slices it would take
    std::vector<std::string> rebuilt;      // files written anew
    std::vector<std::string> keptAside;    // damaged files, moved to "NAME.damaged" (or -2, -3 ...)
    std::vector<std::string> renamedBack;  // files found under other names and put back
    std::vector<RepairStep> steps;         // every change, in the order made
};

// Brings back every piece of check that is not whole in place: renamed ones by renaming them
// back, missing and damaged ones rebuilt from the slices at hand and the recovery data (the
// damaged file first moved aside). Each rebuilt file is checked against its MD5 before it is
// put in place, and never replaces a file that appeared meanwhile. Does nothing and says how
// many recovery slices are short when the recovery data does not reach. Throws RecoveryError
// naming the file when one cannot be read or written. A cancel request (common/job_cancel) ends
// it before the next slice is read or file written; what it changed is put back (UndoRepair) and
// RecoveryCancelled thrown. progress hears of each slice read and each file put in place.
RepairResult RepairSet(const RecoverySet& set, const SetCheck& check, size_t memoryCap = kDefaultMemoryCap,
                       const RecoveryProgress& progress = {});

// Puts the folder back as it was before the repair: the files it wrote removed, those it renamed
// renamed back, last change first. Throws RecoveryError naming a file it cannot put back.
void UndoRepair(const RepairResult& result);

// The name a damaged file is kept under while its set is rebuilt.
std::string DamagedName(const std::string& path, int attempt);

}  // namespace quarvel::recovery
