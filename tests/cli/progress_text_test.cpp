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

TEST(ProgressTextTest, ShowsPercentBarAmountSpeedAndTimeLeft) {
    EXPECT_EQ(FormatProgress(1048576, 4194304, 2.0),
              " 25% [#####               ]  1.0 MiB / 4.0 MiB  512.0 KiB/s  ETA 0:06");
    EXPECT_EQ(FormatProgress(4194304, 4194304, 1.0), "100% [####################]  4.0 MiB / 4.0 MiB  4.0 MiB/s  ETA 0:00");
}

// The time left is what remains at the speed so far, rounded up: a job never says 0:00 while
// bytes remain. Nothing done yet gives no speed to go by.
TEST(ProgressTextTest, TellsTheTimeLeftAtTheSpeedSoFar) {
    struct Case {
        uint64_t done, total;
        double seconds;
        const char* timeLeft;
    };
    const Case cases[] = {
        {1000, 2000, 1.0, "ETA 0:01"},                       // as long again
        {1999, 2000, 1.0, "ETA 0:01"},                       // a byte left is a second, not none
        {1u << 30, 6ull << 30, 4.0, "ETA 0:20"},             // 256 MiB/s, 5 GiB left
        {100ull << 20, 60ull << 30, 10.0, "ETA 1:42:14"},    // 10 MiB/s, 59.9 GiB left: hours shown
        {3ull << 20, 600ull << 20, 1.0, "ETA 3:19"},         // minutes and seconds
        {0, 6ull << 30, 3.0, "ETA --:--"},                   // time has passed, nothing moved yet
        {1, 6ull << 30, 10.0, "ETA --:--"},                  // a byte in ten seconds: centuries left
    };
    for (const Case& c : cases) {
        const std::string line = FormatProgress(c.done, c.total, c.seconds);
        const std::string end = std::string("  ") + c.timeLeft;
        EXPECT_TRUE(line.size() > end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0)
            << line;
    }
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
