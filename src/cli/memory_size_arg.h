#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace quarvel::cli {

// The memory named by a --memory argument: a number of bytes, or of KiB, MiB or GiB with the
// letter k, m or g after it ("64m"); more than 0 and less than 1 TiB. Nothing for other text.
std::optional<uint64_t> ParseMemorySize(const std::string& text);

// Why a --memory argument was refused.
extern const char* const kMemorySizeRule;

}  // namespace quarvel::cli
