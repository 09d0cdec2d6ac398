/*
 * Feeds made-up times to a pace limiter and checks which updates it lets through, so no test has
 * to wait.
 */
#include "common/progress_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarvel {
namespace {

using std::chrono::milliseconds;

// Updates at the given times (ms) against an interval of 50 ms: which ones pass.
std::vector<bool> Passed(const std::vector<int>& times) {
    // Each list gets a fresh pace, since due() remembers earlier calls; time 0 lies 1000 ms after
    // the clock's epoch.
    ProgressPace pace(milliseconds(50));
    std::vector<bool> passed;
    for (const int at : times) passed.push_back(pace.due(ProgressPace::Clock::time_point(milliseconds(1000 + at))));
    return passed;
}

TEST(ProgressPaceTest, LetsAnUpdateThroughOnceAnInterval) {
    struct Case {
        const char* name;
        std::vector<int> times;
        std::vector<bool> passed;
    };
    // Only an update that passes restarts the interval: after 50 passes, 90 and 99 are too early
    // and 100 passes.
    const Case cases[] = {
        {"the first only starts the clock", {0}, {false}},
        {"a burst within one interval", {0, 1, 2, 10, 49}, {false, false, false, false, false}},
        {"one interval after the start", {0, 49, 50}, {false, false, true}},
        {"the interval counts from the last one passed", {0, 50, 90, 99, 100}, {false, true, false, false, true}},
        {"a long pause passes at once", {0, 5000, 5001}, {false, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(Passed(c.times), c.passed) << c.name;
}

}  // namespace
}  // namespace quarvel
