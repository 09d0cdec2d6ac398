/*
 * Works out the memory and repair limits for recovery passes and words the messages for when they
 * are exceeded.
 */
#include "recovery/recovery_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/memory.h"

namespace quarvel::recovery {

size_t DefaultMemoryCap() {
    const uint64_t quarter = PhysicalMemory() / 4;
    // A quarter of zero falls back to the fixed cap. With 512 MiB of memory the result is 128 MiB;
    // from 1 GiB up it is 256 MiB. The minimum is taken in 64 bits, so the cast cannot truncate.
    return quarter == 0 ? kDefaultMemoryCap : static_cast<size_t>(std::min<uint64_t>(kDefaultMemoryCap, quarter));
}

namespace {

// Bytes in MiB with one decimal, rounded up (a least figure given back is always enough) or down.
std::string Mebibytes(uint64_t bytes, bool up) {
    // One byte gives 0.1 MiB rounded up and 0.0 MiB rounded down.
    const uint64_t tenths = (bytes * 10 + (up ? (uint64_t{1} << 20) - 1 : 0)) >> 20;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB";
}

}  // namespace

std::string MemoryCapTooSmall(uint64_t cap, uint64_t least) {
    return "A memory cap of " + Mebibytes(cap, false) + " is too small for this recovery data: it takes at least " +
           Mebibytes(least, true) + ".";
}

uint64_t MostMissingSlices(uint64_t totalSlices, uint64_t sliceSize) {
    // The zero test also guards the division below.
    if (sliceSize >= kUnboundedSolveSlice || totalSlices == 0) return totalSlices;
    // Finds the largest m with m * m * totalSlices within kMostSolveSteps: 2000 slices allow 732,
    // since 733 would pass 2^30.
    uint64_t most = static_cast<uint64_t>(std::sqrt(static_cast<double>(kMostSolveSteps / totalSlices)));
    while (most * most * totalSlices > kMostSolveSteps) --most;  // the root of a double may round up
    while ((most + 1) * (most + 1) * totalSlices <= kMostSolveSteps) ++most;
    // For 792 slices the root is 1164, so the total itself is the limit.
    return std::min(most, totalSlices);
}

std::string TooManyMissingSlices(uint64_t missing, uint64_t totalSlices, uint64_t sliceSize) {
    const std::string total = std::to_string(totalSlices);
    return "The set can't be repaired from this recovery data: its slices of " + std::to_string(sliceSize) + " bytes leave " +
           std::to_string(missing) + " of " + total + " to rebuild, and a repair rebuilds at most " +
           std::to_string(MostMissingSlices(totalSlices, sliceSize)) + " of " + total + " slices smaller than " +
           Mebibytes(kUnboundedSolveSlice, false) + ".";
}

}  // namespace quarvel::recovery
