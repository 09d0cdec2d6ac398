#pragma once
#include <chrono>

namespace quarvel {

// Lets fine-grained progress through at most once an interval, so that a job moving many blocks
// a second sends its display a few updates, not one per block. The first update of a run only
// starts the clock: a job over within one interval sends none.
class ProgressPace {
public:
    using Clock = std::chrono::steady_clock;

    explicit ProgressPace(Clock::duration interval) : interval_(interval) {}

    // Whether an update at now is to be shown; if so, the next interval starts there.
    bool due(Clock::time_point now) {
        if (!started_) {
            started_ = true;
            last_ = now;
            return false;
        }
        if (now - last_ < interval_) return false;
        last_ = now;
        return true;
    }
private:
    Clock::duration interval_;
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace quarvel
