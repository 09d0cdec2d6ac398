/*
 * Pins the table of dice sizes at its range ends and tries the lookup on near misses.
 */
#include "jobs/dice_sizes.h"

#include <gtest/gtest.h>

#include <set>

namespace quarvel {
namespace {

TEST(DiceSizesTest, SixtyThreeDistinctSizesInThreeRanges) {
    const auto sizes = AllDiceSizes();
    EXPECT_EQ(std::set<int32_t>(sizes.begin(), sizes.end()).size(), 63u);
    EXPECT_EQ(sizes[0], 1'400'832);
    EXPECT_EQ(sizes[1], 32'768);
    EXPECT_EQ(sizes[31], 1'015'808);
    EXPECT_EQ(sizes[32], 1'048'576);
    // 31 steps of 1'048'576, as sizes[31] is 31 steps of 32'768.
    EXPECT_EQ(sizes[62], 32'505'856);
}

TEST(DiceSizesTest, OnlyTheOfferedSizesCount) {
    for (int64_t yes : {1'400'832LL, 32'768LL, 65'536LL, 1'015'808LL, 1'048'576LL, 5'242'880LL, 32'505'856LL})
        EXPECT_TRUE(IsDiceSize(yes)) << yes;
    // 2^32 + 32'768 would pass as 32'768 if cut to 32 bits.
    for (int64_t no : {0LL, 271LL, 32'767LL, 32'769LL, 1'048'577LL, 1'400'000LL, 33'554'432LL, 4'294'967'296LL + 32'768})
        EXPECT_FALSE(IsDiceSize(no)) << no;
}

}  // namespace
}  // namespace quarvel
