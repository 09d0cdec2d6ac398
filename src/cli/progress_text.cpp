/*
 * Builds the text of the progress bar from a byte count, a total and the elapsed seconds, keeping
 * nothing between calls. FormatProgress clamps the count, takes the percent from ProgressPercent,
 * and derives both the speed and the time left from the average rate since the start.
 */
#include "cli/progress_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quarvel::cli {

namespace {

constexpr int kBarWidth = 20;
// Past this a time left says nothing a person can use: it is shown as unknown.
constexpr double kLongestTimeLeft = 100.0 * 3600;

std::string Printed(const char* format, double value, const char* unit) {
    char text[48];
    std::snprintf(text, sizeof text, format, value, unit);
    return text;
}

}  // namespace

std::string FormatByteAmount(uint64_t bytes) {
    static const char* const kUnits[] = {"KiB", "MiB", "GiB", "TiB"};
    if (bytes < 1024) return std::to_string(bytes) + " B";
    double value = static_cast<double>(bytes) / 1024.0;
    size_t unit = 0;
    // Stops at the last unit, so 1024 TiB and more stay in TiB.
    while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    return Printed("%.1f %s", value, kUnits[unit]);
}

std::string FormatTimeLeft(double seconds) {
    // Rounding up comes before the split into fields, so 59.2 seconds reads "1:00" and not "0:60".
    const auto whole = static_cast<uint64_t>(std::ceil(std::max(seconds, 0.0)));
    const auto twoDigits = [](uint64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    const uint64_t hours = whole / 3600;
    const std::string minutesAndSeconds = twoDigits(whole / 60 % 60) + ":" + twoDigits(whole % 60);
    if (hours > 0) return std::to_string(hours) + ":" + minutesAndSeconds;
    // Under an hour the minutes lose their padding: 65 seconds gives "01:05", of which ":05" is
    // kept and put after "1".
    return std::to_string(whole / 60) + minutesAndSeconds.substr(2);
}

uint64_t ProgressPercent(uint64_t done, uint64_t total) {
    // A job of nothing is complete. Sizes stay far below 2^64 / 100.
    if (total == 0) return 100;
    return std::min(done, total) * 100 / total;
}

std::string FormatProgress(uint64_t done, uint64_t total, double seconds) {
    if (done > total) done = total;
    const uint64_t percent = ProgressPercent(done, total);
    // Rounds down, so 99% fills 19 of the 20 places and a full bar appears only at 100%.
    const int filled = static_cast<int>(percent * kBarWidth / 100);

    std::string line = Printed("%3.0f%s", static_cast<double>(percent), "% [");
    line += std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(kBarWidth - filled), ' ');
    line += "]  " + FormatByteAmount(done) + " / " + FormatByteAmount(total);
    if (seconds <= 0.0) return line;
    const double rate = static_cast<double>(done) / seconds;
    line += "  " + FormatByteAmount(static_cast<uint64_t>(rate)) + "/s";
    // With nothing done the rate is 0 and cannot be divided by; the limit itself fails the test
    // below and shows as unknown.
    const double timeLeft = done == 0 ? kLongestTimeLeft : static_cast<double>(total - done) / rate;
    line += "  ETA " + (timeLeft < kLongestTimeLeft ? FormatTimeLeft(timeLeft) : std::string("--:--"));
    return line;
}

}  // namespace quarvel::cli
