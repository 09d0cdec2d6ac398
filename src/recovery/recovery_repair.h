#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "recovery/recovery_check.h"
#include "recovery/recovery_layout.h"

namespace quarvel::recovery {

struct RepairResult {
    bool repaired = false;
    uint32_t shortBySlices = 0;            // when not: how many more recovery slices it would take
    std::vector<std::string> rebuilt;      // files written anew
    std::vector<std::string> keptAside;    // damaged files, moved to "NAME.damaged" (or -2, -3 ...)
    std::vector<std::string> renamedBack;  // files found under other names and put back
};

// Brings back every piece of check that is not whole in place: renamed ones by renaming them
// back, missing and damaged ones rebuilt from the slices at hand and the recovery data (the
// damaged file first moved aside). Each rebuilt file is checked against its MD5 before it is
// put in place, and never replaces a file that appeared meanwhile. Does nothing and says how
// many recovery slices are short when the recovery data does not reach. Throws RecoveryError
// naming the file when one cannot be read or written.
RepairResult RepairSet(const RecoverySet& set, const SetCheck& check, size_t memoryCap = kDefaultMemoryCap);

// The name a damaged file is kept under while its set is rebuilt.
std::string DamagedName(const std::string& path, int attempt);

}  // namespace quarvel::recovery
