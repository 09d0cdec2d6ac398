#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace quarvel::recovery {

// The recovery slices chosen to bring back a number of missing input slices, and the inverse
// of their matrix: missing slice j = sum over r of inverse[j][r] * (recovery slice r less the
// contributions of the slices at hand).
struct RecoverySolution {
    std::vector<uint32_t> exponents;            // the chosen recovery slices, one per missing slice
    std::vector<std::vector<uint16_t>> inverse; // [missing j][chosen r]
};

// Chooses, from the available exponents in their order, recovery slices whose rows over the
// missing slices' constants are independent, passing over any that would make the matrix
// singular; nullopt when the available ones do not reach the rank needed.
std::optional<RecoverySolution> SolveForMissing(const std::vector<uint16_t>& missingConstants,
                                                const std::vector<uint32_t>& availableExponents);

}  // namespace quarvel::recovery
