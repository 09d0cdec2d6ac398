/*
 * Checks which refusal TargetSpaceRefusal gives for one source size as the free space goes from
 * unusable values to just enough.
 */
#include "jobs/target_folder_check.h"

#include <gtest/gtest.h>

namespace quarvel::cli {
namespace {

TEST(SpaceRefusalTest, TestsTheVolumeAsTheWindowDoesForANewTargetFolder) {
    // A source of 1,400,833 bytes needs 1,681,000 free bytes; exactly that is enough.
    const std::pair<int64_t, const char*> cases[] = {
        {-1, "Destination drive is unavailable."},
        {0, "Destination drive is read-only."},
        {1680999, "Destination drive is too full or too small to copy diced files to."},
        {1681000, nullptr},
    };
    // Free space of -1 and of 0 have messages of their own; the too-full text is tested one byte
    // short of the need.
    for (const auto& [free, text] : cases) {
        const std::optional<Refusal> refusal = TargetSpaceRefusal(free, 1400833);
        if (text == nullptr) {
            EXPECT_FALSE(refusal) << free;
            continue;
        }
        // Asserted, so that a missing refusal ends the test before it is dereferenced.
        ASSERT_TRUE(refusal) << free;
        EXPECT_EQ(refusal->text, text);
        EXPECT_EQ(refusal->caption, "Can't copy diced files.");
    }
}

}  // namespace
}  // namespace quarvel::cli
