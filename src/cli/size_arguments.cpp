/*
 * Turns the size arguments of the command line into byte counts. ReadSizeText splits the text into
 * a number and a unit letter; ParseDiceSize and ParseMemorySize each decide which letters they
 * take, shift the number by the unit and apply their own limits. Every refusal comes back as an
 * empty optional.
 */
#include "cli/size_arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "format/job_state.h"
#include "jobs/dice_plan.h"

namespace quarvel::cli {

std::optional<SizeText> ReadSizeText(const std::string& text) {
    SizeText size;
    std::string digits = text;
    if (!digits.empty() && std::isalpha(static_cast<unsigned char>(digits.back())) != 0) {
        size.unit = static_cast<char>(std::tolower(static_cast<unsigned char>(digits.back())));
        digits.pop_back();
    }
    // Checked after the letter is taken off, so "m" alone is refused. Twelve digits always fit an
    // int64_t, which is why the result of from_chars needs no check.
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    // Refuses signs, spaces and a second letter: "10kb" loses its b, and the k that remains is no
    // digit.
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    std::from_chars(digits.data(), digits.data() + digits.size(), size.number);
    return size;
}

const char* const kDiceSizeRule =
    "SIZE must be default, fat32, cd, dvd, dvd-dl, or 32768 bytes to 64 GiB - 1 as bytes or with k, m, g or t";

std::optional<int64_t> ParseDiceSize(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "default") return kDefaultDiceSize;
    // An entry without a name is skipped, as comparing a string with a null pointer is undefined.
    for (const DiceSizePreset& preset : kDiceSizePresets)
        if (preset.name != nullptr && lower == preset.name) return preset.bytes;
    const std::optional<SizeText> size = ReadSizeText(text);
    if (!size) return std::nullopt;

    int shift = 0;  // binary multiples, as split -b takes them
    switch (size->unit) {
        case '\0': break;
        case 'k': shift = 10; break;
        case 'm': shift = 20; break;
        case 'g': shift = 30; break;
        case 't': shift = 40; break;
        default: return std::nullopt;
    }
    // A number of at most 12 digits: above the largest size long before a shift could overflow.
    if (size->number > (kLargestDiceSize >> shift)) return std::nullopt;
    // "64m" gives 64 << 20, which is 67108864 bytes.
    const int64_t bytes = size->number << shift;
    if (!IsDiceSizeInRange(bytes)) return std::nullopt;
    return bytes;
}

const char* const kMemorySizeRule = "SIZE must be a number of bytes, or of KiB, MiB or GiB with k, m or g after it";

std::optional<uint64_t> ParseMemorySize(const std::string& text) {
    const std::optional<SizeText> size = ReadSizeText(text);
    if (!size || size->number == 0) return std::nullopt;
    int shift = 0;
    switch (size->unit) {
        case '\0': break;
        case 'k': shift = 10; break;
        case 'm': shift = 20; break;
        case 'g': shift = 30; break;
        default: return std::nullopt;
    }
    const uint64_t bytes = static_cast<uint64_t>(size->number) << shift;
    // Shifting back shows whether high bits were lost: 999999999999 with g does not fit 64 bits
    // and comes back as another number. The limit itself is refused, so 1023g passes and 1024g
    // does not.
    if ((bytes >> shift) != static_cast<uint64_t>(size->number) || bytes >= (uint64_t{1} << 40)) return std::nullopt;
    return bytes;
}

}  // namespace quarvel::cli
