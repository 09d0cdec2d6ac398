#pragma once
#include <cstddef>
#include <cstdint>

#include "common/job_state.h"

// How recovery data is cut for a diced set: slices of an eighth of the diced file size, so that
// redundancy is counted in whole diced files.
namespace quarvel::recovery {

constexpr uint32_t kSlicesPerDicedFile = 8;
// Recovery slices held in memory at once; past it the creator makes more passes over the set.
constexpr size_t kDefaultMemoryCap = size_t{256} << 20;

// An eighth of diceSize rounded up to a multiple of 4 (PAR2 slices are whole 32-bit words).
constexpr uint64_t SliceSizeFor(int64_t diceSize) {
    return (static_cast<uint64_t>(diceSize) + 4 * kSlicesPerDicedFile - 1) / (4 * kSlicesPerDicedFile) * 4;
}

// The largest slice recovery data for a diced set can use: the largest diced file (a multiple of
// 4), since a larger slice would only hold zeros. Recovery data asking for more is not read.
constexpr uint64_t kLargestSliceSize = static_cast<uint64_t>(kLargestDiceSize);
static_assert(kLargestSliceSize % 4 == 0);

}  // namespace quarvel::recovery
