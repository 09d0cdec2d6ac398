#include "cli/progress_text.h"

#include <cstdio>

namespace quarvel::cli {

namespace {

constexpr int kBarWidth = 20;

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
    while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    return Printed("%.1f %s", value, kUnits[unit]);
}

std::string FormatProgress(uint64_t done, uint64_t total, double seconds) {
    if (done > total) done = total;
    // A job of nothing is complete; otherwise round down so that 100% means every byte.
    const uint64_t percent = total == 0 ? 100 : done * 100 / total;
    const int filled = static_cast<int>(percent * kBarWidth / 100);

    std::string line = Printed("%3.0f%s", static_cast<double>(percent), "% [");
    line += std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(kBarWidth - filled), ' ');
    line += "]  " + FormatByteAmount(done) + " / " + FormatByteAmount(total);
    if (seconds > 0.0)
        line += "  " + FormatByteAmount(static_cast<uint64_t>(static_cast<double>(done) / seconds)) + "/s";
    return line;
}

}  // namespace quarvel::cli
