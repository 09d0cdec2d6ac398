/*
 * Turns a size with an optional unit letter into bytes by a left shift, refusing zero, other units
 * and results of 1 TiB or more.
 */
#include "cli/memory_size_arg.h"

#include "cli/size_text.h"

namespace quarvel::cli {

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
    // Shifting back exposes bits lost off the top: 2^34 with g would wrap from 2^64 to 0, which
    // the limit test would let through.
    if ((bytes >> shift) != static_cast<uint64_t>(size->number) || bytes >= (uint64_t{1} << 40)) return std::nullopt;
    return bytes;
}

}  // namespace quarvel::cli
