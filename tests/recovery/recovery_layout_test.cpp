#include <gtest/gtest.h>

#include "format/job_state.h"
#include "recovery/galois16.h"
#include "recovery/recovery_creator.h"
#include "recovery/recovery_layout.h"

namespace quarvel::recovery {
namespace {

constexpr int64_t kMiB = 1048576;

struct Cut {
    const char* name;
    int64_t diceSize;
    uint32_t slices;     // per diced file
    uint64_t sliceSize;
};

class SliceRule : public ::testing::TestWithParam<Cut> {};

// Each diced file is exactly its count of slices, whole words, a slice and a pass's buffers
// within the default memory cap; a set of the most diced files stays within PAR2's slices.
TEST_P(SliceRule, CutsADicedFileIntoWholeSlicesThatFitTheCap) {
    const Cut& cut = GetParam();
    EXPECT_EQ(SlicesPerDicedFile(cut.diceSize), cut.slices);
    EXPECT_EQ(SliceSizeFor(cut.diceSize), cut.sliceSize);
    EXPECT_EQ(cut.sliceSize % 4, 0u);
    EXPECT_EQ((static_cast<uint64_t>(cut.diceSize) + cut.sliceSize - 1) / cut.sliceSize, cut.slices);
    EXPECT_LE(SmallestMemoryCap(cut.sliceSize), kDefaultMemoryCap);
    EXPECT_LE(uint64_t{cut.slices} * kMaxDicedFiles, gf16::kMaxInputSlices);
}

INSTANTIATE_TEST_SUITE_P(
    All, SliceRule,
    ::testing::Values(Cut{"Smallest", 32768, 8, 4096}, Cut{"Default", kDefaultDiceSize, 8, 175104},
                      Cut{"OddSize", 1000001, 8, 125004}, Cut{"LargestListed", 31 * kMiB, 8, 31 * kMiB / 8},
                      Cut{"LargestOfOldReaders", 248 * kMiB, 8, 31 * kMiB}, Cut{"JustPastIt", 248 * kMiB + 1, 8, 31 * kMiB + 4},
                      Cut{"TwoHundredFiftyMiB", 250 * kMiB, 8, 32768000}, Cut{"EightLargestSlices", 1792 * kMiB, 8, 224 * kMiB},
                      Cut{"NineSlices", 1792 * kMiB + 1, 9, 208783136}, Cut{"Fat32", 4294967295, 19, 226050912},
                      Cut{"Largest", kLargestDiceSize, 293, 234537464}),
    [](const auto& info) { return std::string(info.param.name); });

// Diced files of today's sizes keep the cut they always had: eight slices of an eighth, rounded
// up to a word, so their recovery data stays byte for byte what it was.
TEST(SliceRule, TodaysSizesKeepTheirEighths) {
    for (int64_t size = 32768; size <= 248 * kMiB; size += size / 7 + 1) {
        EXPECT_EQ(SlicesPerDicedFile(size), 8u) << size;
        EXPECT_EQ(SliceSizeFor(size), static_cast<uint64_t>((size + 31) / 32 * 4)) << size;
    }
}

// Redundancy is counted in whole diced files, a volume holding one file's worth, at every size:
// the most diced files at the largest size, each worth a file, still fit PAR2's exponents.
TEST(SliceRule, PlansCountRedundancyInWholeDicedFiles) {
    struct Case {
        int32_t count;
        int64_t diceSize;
        int32_t worth;
    };
    for (const Case& c : {Case{4, 32768, 2}, Case{3, 250 * kMiB, 1}, Case{2, 4294967295, 2}, Case{99, kLargestDiceSize, 99}}) {
        const RecoveryPlan plan = PlanForDicedSet("/sets/movie.mkv", c.count, c.diceSize, c.worth);
        SCOPED_TRACE(c.diceSize);
        EXPECT_EQ(plan.files.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(plan.sliceSize, SliceSizeFor(c.diceSize));
        EXPECT_EQ(plan.slicesPerVolume, SlicesPerDicedFile(c.diceSize));
        EXPECT_EQ(plan.recoverySlices, static_cast<uint32_t>(c.worth) * SlicesPerDicedFile(c.diceSize));
        EXPECT_LT(plan.recoverySlices, 65535u);
    }
}

}  // namespace
}  // namespace quarvel::recovery
