/*
 * Checks how a diced size chosen for a given source becomes a file count and a last file's length,
 * or a refusal with its text and caption. The expected numbers all follow from the source length
 * plus 271 bytes, divided by the diced size and rounded up.
 */
#include <gtest/gtest.h>

#include "jobs/dice_count.h"
#include "jobs/plan_texts.h"
#include "jobs/resize_plan.h"

namespace quarvel {
namespace {

// For the first case, 10,000,271 bytes fill nine files of 1,048,576 and leave 563,087 for the
// tenth. A remainder of nothing is given as last size 0, not as the full size.
TEST(ResizeDicePlanTest, RecomputesTheCountAndTheLastSize) {
    struct Case {
        int32_t source, size, count, last;
    };
    const Case cases[] = {
        {10'000'000, 1'048'576, 10, 563'087},
        {3 * 1'048'576 - 271, 1'048'576, 3, 0},        // a full last file
        {99 * 32'768 - 271, 32'768, 99, 0},            // exactly at the limit
        {2'147'483'647, 30 * 1'048'576, 69, 8'388'878},  // counted without wrapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        auto outcome = ResizeDicePlan(c.source, c.size);
        ASSERT_TRUE(std::holds_alternative<DiceCount>(outcome));
        EXPECT_EQ(std::get<DiceCount>(outcome).count, c.count);
        EXPECT_EQ(std::get<DiceCount>(outcome).lastSize, c.last);
    }
}

TEST(ResizeDicePlanTest, RefusesTooManyFilesAndASizeNotBelowTheSource) {
    auto tooMany = ResizeDicePlan(10'000'000, 32'768);  // 306 diced files
    ASSERT_TRUE(std::holds_alternative<Refusal>(tooMany));
    EXPECT_EQ(std::get<Refusal>(tooMany).text,
              "Number of diced files is greater than 99.\r\nTry increasing the diced filesize.");
    EXPECT_EQ(std::get<Refusal>(tooMany).caption, "Can't copy diced files.");

    // Equal sizes are refused too, although the added 271 bytes would spill into a second file.
    for (int32_t size : {2'097'152, 2'000'000}) {
        SCOPED_TRACE(size);
        auto tooBig = ResizeDicePlan(2'000'000, size);
        ASSERT_TRUE(std::holds_alternative<Refusal>(tooBig));
        EXPECT_EQ(std::get<Refusal>(tooBig).text, "File is smaller than size of diced files.");
        EXPECT_EQ(std::get<Refusal>(tooBig).caption, "No dice files needed.");
    }
}

}  // namespace
}  // namespace quarvel
