#include "cli/progress_text.h"

#include <gtest/gtest.h>

namespace quarvel::cli {
namespace {

TEST(ByteAmountTest, PicksTheUnitThatKeepsTheNumberShort) {
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0 B"},           {1023, "1023 B"},           {1024, "1.0 KiB"},
        {1536, "1.5 KiB"},    {1048576, "1.0 MiB"},       {32505856, "31.0 MiB"},
        {2147483647, "2.0 GiB"}, {5ull << 40, "5.0 TiB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatByteAmount(bytes), text) << bytes;
}

TEST(ProgressTextTest, ShowsPercentBarAmountAndSpeed) {
    EXPECT_EQ(FormatProgress(1048576, 4194304, 2.0), " 25% [#####               ]  1.0 MiB / 4.0 MiB  512.0 KiB/s");
    EXPECT_EQ(FormatProgress(4194304, 4194304, 1.0), "100% [####################]  4.0 MiB / 4.0 MiB  4.0 MiB/s");
}

TEST(ProgressTextTest, RoundsDownSoThatFullMeansEveryByte) {
    EXPECT_EQ(FormatProgress(999, 1000, 1.0).substr(0, 4), " 99%");
    EXPECT_EQ(FormatProgress(0, 1000, 1.0).substr(0, 29), "  0% [                    ]  ");
}

TEST(ProgressTextTest, LeavesOutTheSpeedBeforeTimeHasPassed) {
    EXPECT_EQ(FormatProgress(0, 100, 0.0), "  0% [                    ]  0 B / 100 B");
}

TEST(ProgressTextTest, TreatsAnEmptyJobAsCompleteAndNeverPassesFull) {
    EXPECT_EQ(FormatProgress(0, 0, 0.0).substr(0, 4), "100%");
    EXPECT_EQ(FormatProgress(200, 100, 0.0), "100% [####################]  100 B / 100 B");
}

}  // namespace
}  // namespace quarvel::cli
