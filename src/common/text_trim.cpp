/*
 * Trims text from both ends by moving two bounds inwards; text of nothing but blanks makes them
 * meet, which gives an empty string.
 */
#include "common/text_trim.h"

namespace quarvel {

std::string TrimControl(const std::string& text) {
    // Without the cast, a signed char would make UTF-8 bytes above 127 negative and trim them as
    // blanks.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t first = 0;
    size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

}  // namespace quarvel
