#include "format/diced_set.h"

#include "format/job_state.h"

namespace quarvel {

std::string MakeDicedName(const std::string& base, int number) {
    const std::string digits = std::to_string(number);
    return base + (digits.size() < 2 ? "-0" : "-") + digits + ".qvl";
}

int DicedNumberOf(const std::string& fileName, const std::string& setName) {
    if (fileName.size() != setName.size() + kDicedSuffixLength || fileName.compare(0, setName.size(), setName) != 0)
        return 0;
    const char* suffix = fileName.c_str() + setName.size();
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (suffix[0] != '-' || !digit(suffix[1]) || !digit(suffix[2]) || std::string(suffix + 3) != ".qvl") return 0;
    const int number = (suffix[1] - '0') * 10 + (suffix[2] - '0');
    return number >= 1 && number <= kMaxDicedFiles ? number : 0;
}

std::string DicedBaseOf(const std::string& dicedFile) {
    size_t end = dicedFile.size();
    for (int removed = 0; removed < kDicedSuffixLength && end > 0; ++removed) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(dicedFile[end]) & 0xC0) == 0x80) --end;  // inside a character
    }
    return dicedFile.substr(0, end);
}

}  // namespace quarvel
