#pragma once
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace quarvel::cli {

// The byte progress bar, redrawn in place on one terminal line: at each new percent, and ten
// times a second at most otherwise (and at the end of a run), so that a fast job is not slowed
// by its own display and a slow one still shows its speed and time left as they change.
class ProgressLine {
public:
    explicit ProgressLine(std::ostream& terminal) : terminal_(terminal) {}
    ~ProgressLine() { clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void update(uint64_t done, uint64_t total);
    // Removes the bar, so that what is written next starts on a clean line.
    void clear();

private:
    using Clock = std::chrono::steady_clock;
    void draw(const std::string& line);

    std::ostream& terminal_;
    Clock::time_point started_{};
    Clock::time_point drawn_{};
    static constexpr uint64_t kNoPercent = ~uint64_t{0};
    uint64_t lastDone_ = 0;
    uint64_t drawnPercent_ = kNoPercent;
    size_t shownWidth_ = 0;
    bool running_ = false;
};

}  // namespace quarvel::cli
