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

// The diced file size named by a --size argument: "default", a preset's name (fat32, cd, dvd,
// dvd-dl), or a number of bytes, or of KiB, MiB, GiB or TiB with k, m, g or t after it, from
// kSmallestDiceSize to kLargestDiceSize. Nothing for any other text.
std::optional<int64_t> ParseDiceSize(const std::string& text);

// Why a --size argument was refused.
extern const char* const kDiceSizeRule;

// The memory named by a --memory argument: a number of bytes, or of KiB, MiB or GiB with the
// letter k, m or g after it ("64m"); more than 0 and less than 1 TiB. Nothing for other text.
std::optional<uint64_t> ParseMemorySize(const std::string& text);

// Why a --memory argument was refused.
extern const char* const kMemorySizeRule;

}  // namespace quarvel::cli
