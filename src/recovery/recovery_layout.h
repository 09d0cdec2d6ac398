#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "format/job_state.h"
#include "recovery/galois16.h"

// How recovery data is cut for a diced set: each diced file in the same number of slices, so that
// redundancy is counted in whole diced files. Eight slices of an eighth of the diced file, as long
// as an eighth stays within kLargestSliceSize; more, and so smaller, slices beyond.
namespace quarvel::recovery {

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

// The fewest slices a diced file is cut into.
constexpr uint32_t kSlicesPerDicedFile = 8;
// The largest slice recovery data for a diced set uses, and the largest the reader takes: one
// of them and a pass's buffers fit the default memory cap. Slices are whole 32-bit words.
constexpr uint64_t kLargestSliceSize = uint64_t{224} << 20;
static_assert(kLargestSliceSize % 4 == 0 && SmallestMemoryCap(kLargestSliceSize) <= kDefaultMemoryCap);

// How many slices each diced file of diceSize is cut into: eight, or as many more as keep a
// slice within kLargestSliceSize.
constexpr uint32_t SlicesPerDicedFile(int64_t diceSize) {
    const uint64_t size = static_cast<uint64_t>(std::max<int64_t>(diceSize, 1));
    return static_cast<uint32_t>(std::max<uint64_t>(kSlicesPerDicedFile, (size + kLargestSliceSize - 1) / kLargestSliceSize));
}

// diceSize over SlicesPerDicedFile, rounded up to a multiple of 4.
constexpr uint64_t SliceSizeFor(int64_t diceSize) {
    const uint64_t words = 4 * uint64_t{SlicesPerDicedFile(diceSize)};
    return (static_cast<uint64_t>(std::max<int64_t>(diceSize, 1)) + words - 1) / words * 4;
}

// Every set stays within the slices PAR2 can have: the most diced files at the largest size.
static_assert(uint64_t{SlicesPerDicedFile(kLargestDiceSize)} * kMaxDicedFiles <= gf16::kMaxInputSlices);
static_assert(SliceSizeFor(kLargestDiceSize) <= kLargestSliceSize);

}  // namespace quarvel::recovery
