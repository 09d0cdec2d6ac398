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

// How far a repair solves. Bringing back m missing slices of t in all takes about m * m * t
// steps before a byte is rebuilt (the missing slices' matrix inverted, then the weight of each
// slice at hand in each missing one); slices of 16 bytes would make that days for a set of
// 100 KB. So below slices of kUnboundedSolveSlice a repair keeps to kMostSolveSteps, some
// seconds: recovery data of ours never passes it (below that slice size a set has at most eight
// slices to each of 99 diced files, 792 in all), nor does what par2 create makes at its defaults
// (about 2,000 slices, 5% of them recovery: some 100 missing at most, over 700 allowed). Slices of
// kUnboundedSolveSlice and more (ours past eight to a diced file: an eighth of it over 224 MiB)
// come with data so large that reading it is the greater cost.
constexpr uint64_t kMostSolveSteps = uint64_t{1} << 30;
constexpr uint64_t kUnboundedSolveSlice = uint64_t{128} << 20;
// The most missing slices a repair rebuilds of totalSlices slices of sliceSize bytes.
uint64_t MostMissingSlices(uint64_t totalSlices, uint64_t sliceSize);
// That missing slices of totalSlices are more than a repair rebuilds, in words naming the limit.
std::string TooManyMissingSlices(uint64_t missing, uint64_t totalSlices, uint64_t sliceSize);
// The memory of the solve's matrices: each is missing by missing 16-bit entries; the solve holds
// three, the rebuild after it one.
constexpr uint64_t MatrixBytes(uint64_t missing) { return 2 * missing * missing; }
constexpr uint64_t kMatricesOfTheSolve = 3;

// Every set stays within the slices PAR2 can have: the most diced files at the largest size.
static_assert(uint64_t{SlicesPerDicedFile(kLargestDiceSize)} * kMaxDicedFiles <= gf16::kMaxInputSlices);
static_assert(SliceSizeFor(kLargestDiceSize) <= kLargestSliceSize);
// Our own data is always solved: all its slices missing stay within the steps below the slice
// size that lifts the limit, and more than eight slices to a diced file are larger than that.
static_assert(uint64_t{kSlicesPerDicedFile} * kMaxDicedFiles * kSlicesPerDicedFile * kMaxDicedFiles *
                  kSlicesPerDicedFile * kMaxDicedFiles <= kMostSolveSteps);
static_assert(SlicesPerDicedFile(8 * int64_t{kLargestSliceSize} + 1) > kSlicesPerDicedFile &&
              SliceSizeFor(8 * int64_t{kLargestSliceSize} + 1) >= kUnboundedSolveSlice);

}  // namespace quarvel::recovery
