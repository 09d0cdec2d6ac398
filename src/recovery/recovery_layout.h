#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "format/job_state.h"

// How recovery data is cut for a diced set: slices of an eighth of the diced file size, so that
// redundancy is counted in whole diced files.
namespace quarvel::recovery {

constexpr uint32_t kSlicesPerDicedFile = 8;
// The memory a recovery pass (making recovery data, or rebuilding from it) takes at most by
// default: the recovery slices it holds and its reading buffers. Past it, more passes.
constexpr size_t kDefaultMemoryCap = size_t{256} << 20;
// The default for this machine: kDefaultMemoryCap, or a quarter of the memory when that is less.
size_t DefaultMemoryCap();

// A pass reads its files in chunks of this size, two at a time (one read ahead), and a
// rebuild adds kRebuildBatch slices at a time a chunk of each: small beside the slices
// themselves, large enough for the reads to keep pace.
constexpr size_t kPassChunk = size_t{512} << 10;
constexpr size_t kRebuildBatch = 8;
constexpr size_t kPassOverhead = (kRebuildBatch + 2) * kPassChunk;
// The least memory a pass over slices of sliceSize can keep to: one slice and the overhead.
constexpr uint64_t SmallestMemoryCap(uint64_t sliceSize) { return sliceSize + kPassOverhead; }
// That a memory cap is below the least a pass takes, in words.
std::string MemoryCapTooSmall(uint64_t cap, uint64_t least);

// An eighth of diceSize rounded up to a multiple of 4 (PAR2 slices are whole 32-bit words).
constexpr uint64_t SliceSizeFor(int64_t diceSize) {
    return (static_cast<uint64_t>(diceSize) + 4 * kSlicesPerDicedFile - 1) / (4 * kSlicesPerDicedFile) * 4;
}

// The largest slice recovery data for a diced set can use: the largest diced file of the listed
// sizes (a multiple of 4). Recovery data asking for more is not read.
constexpr uint64_t kLargestSliceSize = static_cast<uint64_t>(kLargestListedDiceSize);
static_assert(kLargestSliceSize % 4 == 0);
// So the largest diced file recovery data is made for: one whose slices that limit still takes.
constexpr int64_t kLargestRecoveredDiceSize = static_cast<int64_t>(kSlicesPerDicedFile * kLargestSliceSize);
static_assert(SliceSizeFor(kLargestRecoveredDiceSize) == kLargestSliceSize);
// Why recovery data is not made for larger diced files.
std::string DiceSizeTooLargeForRecovery();

}  // namespace quarvel::recovery
