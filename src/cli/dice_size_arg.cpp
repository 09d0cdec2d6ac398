/*
 * Reads a size in steps: the text is lower-cased, a closing k or m is split off as the unit, and
 * the digits left are scaled to bytes. Every numeric form then has to pass the same IsDiceSize
 * test, so a plain byte count is held to the same rule as a scaled one.
 */
#include "cli/dice_size_arg.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/job_state.h"
#include "planning/dice_sizes.h"

namespace quarvel::cli {

const char* const kDiceSizeRule =
    "SIZE must be default, 32k to 992k in steps of 32k, 1m to 31m, or one of those sizes in bytes";

namespace {

// The number a text of decimal digits spells; nothing for other text or absurd lengths.
std::optional<int64_t> DecimalNumber(const std::string& digits) {
    // Twelve digits at most fit an int64_t, so the conversion below cannot overflow.
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<int32_t> ParseDiceSize(const std::string& text) {
    const std::string lower = LowerCase(text);
    if (lower == "default") return kDefaultDiceSize;
    // back() below needs at least one character.
    if (lower.empty()) return std::nullopt;

    const char unit = lower.back();
    const bool scaled = unit == 'k' || unit == 'm';
    const std::optional<int64_t> number = DecimalNumber(scaled ? lower.substr(0, lower.size() - 1) : lower);
    if (!number) return std::nullopt;

    int64_t bytes = *number;
    if (unit == 'k') {
        // 64k passes as two steps of 32; 48k leaves 16 over and is refused.
        if (*number % 32 != 0) return std::nullopt;
        bytes = *number / 32 * kKilobyteStep;
        if (bytes > kLargestKilobyteSize) return std::nullopt;  // 1024k is written 1m
    } else if (unit == 'm') {
        bytes = *number * kMegabyteStep;
    }
    // Tested at full width, before the cast to int32_t could cut a larger number.
    if (!IsDiceSize(bytes)) return std::nullopt;
    return static_cast<int32_t>(bytes);
}

}  // namespace quarvel::cli
