#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel::recovery {

// The recovery files of the set with base name dicedBase (the diced files' path less "-NN.qvl"):
// the index NAME.par2 (no recovery data) and the volumes NAME.volXX+YY.par2 beside it, XX the
// first exponent and YY how many recovery slices the volume holds.
std::string RecoveryIndexName(const std::string& dicedBase);
std::string RecoveryVolumeName(const std::string& dicedBase, uint32_t firstExponent, uint32_t count,
                               uint32_t totalSlices, uint32_t largestCount);

// The index first, then every NAME.vol*.par2 beside it, by name; those that exist only.
std::vector<std::string> FindRecoveryFiles(const std::string& dicedBase);

}  // namespace quarvel::recovery
