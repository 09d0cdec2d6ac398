#include "cli/progress_line.h"

#include "cli/progress_text.h"

namespace quarvel::cli {

namespace {
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
}

void ProgressLine::update(uint64_t done, uint64_t total) {
    const Clock::time_point now = Clock::now();
    // A count that goes back is the next pass of the job (the CRC-32 read, then the copy).
    if (!running_ || done < lastDone_) {
        started_ = now;
        drawn_ = Clock::time_point{};
        drawnPercent_ = kNoPercent;
        running_ = true;
    }
    lastDone_ = done;
    // Every percent is shown, however fast the job; a slow one is redrawn on a timer as well,
    // so that its speed and time left stay current.
    const uint64_t percent = ProgressPercent(done, total);
    if (done < total && percent == drawnPercent_ && now - drawn_ < kRedrawInterval) return;
    drawn_ = now;
    drawnPercent_ = percent;
    draw(FormatProgress(done, total, std::chrono::duration<double>(now - started_).count()));
}

void ProgressLine::clear() {
    running_ = false;
    lastDone_ = 0;
    if (shownWidth_ == 0) return;
    terminal_ << '\r' << std::string(shownWidth_, ' ') << '\r' << std::flush;
    shownWidth_ = 0;
}

void ProgressLine::draw(const std::string& line) {
    terminal_ << '\r' << line;
    if (line.size() < shownWidth_) terminal_ << std::string(shownWidth_ - line.size(), ' ');
    terminal_ << std::flush;
    if (line.size() > shownWidth_) shownWidth_ = line.size();
}

}  // namespace quarvel::cli
