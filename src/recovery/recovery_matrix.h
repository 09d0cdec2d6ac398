#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quarvel::recovery {

// The code's matrix, whose entries are computed here alone: recovery slice e is the sum over
// input slices i of MatrixEntry(constant of i, e) times slice i.
uint16_t MatrixEntry(uint16_t inputConstant, uint32_t exponent);
uint16_t MatrixEntryOfSlice(uint32_t inputSlice, uint32_t exponent);  // by the slice's index

// The recovery slices chosen to bring back a number of missing input slices, and the inverse
// of their matrix: missing slice j = sum over r of inverse[j][r] * (recovery slice r less the
// contributions of the slices at hand).
struct RecoverySolution {
    std::vector<uint32_t> exponents;            // the chosen recovery slices, one per missing slice
    std::vector<std::vector<uint16_t>> inverse; // [missing j][chosen r]

    // The weight of a slice at hand, by its constant, in each missing slice of [from, to):
    // the sum over r of inverse[j][r] * its entry in chosen recovery slice r.
    std::vector<uint16_t> weightsAtHand(uint16_t inputConstant, size_t from, size_t to) const;
};

// Chooses, from the available exponents in their order, recovery slices whose rows over the
// missing slices' constants are independent, passing over any that would make the matrix
// singular; nullopt when the available ones do not reach the rank needed.
std::optional<RecoverySolution> SolveForMissing(const std::vector<uint16_t>& missingConstants,
                                                const std::vector<uint32_t>& availableExponents);

}  // namespace quarvel::recovery
