#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quarvel::cli {
namespace {

// The lines drawn so far, each from its carriage return on, blank wipes left out.
std::vector<std::string> Drawn(const std::string& screen) {
    std::vector<std::string> lines;
    std::istringstream in(screen);
    std::string line;
    while (std::getline(in, line, '\r'))
        if (line.find('%') != std::string::npos) lines.push_back(line);
    return lines;
}

// A job faster than the redraw interval still shows every percent once, and nothing between.
TEST(ProgressLineTest, DrawsEachPercentOnceHoweverFastTheJob) {
    std::ostringstream screen;
    ProgressLine line(screen);
    constexpr uint64_t kTotal = 1000000;
    for (uint64_t done = 0; done <= kTotal; done += 250) line.update(done, kTotal);
    const std::vector<std::string> drawn = Drawn(screen.str());
    ASSERT_EQ(drawn.size(), 101u);
    for (size_t percent = 0; percent <= 100; ++percent) {
        char expected[8];
        std::snprintf(expected, sizeof expected, "%3zu%%", percent);
        EXPECT_EQ(drawn[percent].substr(0, 4), expected);
    }
}

}  // namespace
}  // namespace quarvel::cli
