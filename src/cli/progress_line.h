#pragma once
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace quarvel::cli {

// The byte progress bar, redrawn in place on one terminal line. Redraws at most a few times a
// second (and at the end of a run), so that a fast job is not slowed by its own display.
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
    uint64_t lastDone_ = 0;
    size_t shownWidth_ = 0;
    bool running_ = false;
};

}  // namespace quarvel::cli
