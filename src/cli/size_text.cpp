/*
 * Splits a size argument into a number and a lower-case unit letter, leaving it to the caller
 * which letters and amounts are accepted.
 */
#include "cli/size_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quarvel::cli {

std::optional<SizeText> ReadSizeText(const std::string& text) {
    SizeText size;
    std::string digits = text;
    if (!digits.empty() && std::isalpha(static_cast<unsigned char>(digits.back())) != 0) {
        size.unit = static_cast<char>(std::tolower(static_cast<unsigned char>(digits.back())));
        digits.pop_back();
    }
    // Twelve digits stay far below the int64_t limit, so from_chars cannot overflow.
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    std::from_chars(digits.data(), digits.data() + digits.size(), size.number);
    return size;
}

}  // namespace quarvel::cli
