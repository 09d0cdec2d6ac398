/*
 * Builds the name of a numbered diced file from its base, and gets the base back by cutting the
 * suffix off.
 */
#include "dicer/diced_name.h"

namespace quarvel {

std::string MakeDicedName(const std::string& base, int number) {
    const std::string digits = std::to_string(number);
    // 7 gives "-07.qvl", 12 gives "-12.qvl".
    return base + (digits.size() < 2 ? "-0" : "-") + digits + ".qvl";
}

// Counts characters, not bytes, and stops at the start of a short name.
std::string DicedBaseOf(const std::string& dicedFile) {
    size_t end = dicedFile.size();
    for (int removed = 0; removed < kDicedSuffixLength && end > 0; ++removed) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(dicedFile[end]) & 0xC0) == 0x80) --end;  // inside a character
    }
    return dicedFile.substr(0, end);
}

}  // namespace quarvel
