#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace quarvel::cli {

// The pieces of a size on the command line ("992k", "64m"): a number of decimal digits, then
// perhaps one letter for the unit, in either case.
struct SizeText {
    int64_t number = 0;
    char unit = '\0';  // lower case; '\0' for none
};
// Nothing for other text, or a number of more than 12 digits.
std::optional<SizeText> ReadSizeText(const std::string& text);

}  // namespace quarvel::cli
