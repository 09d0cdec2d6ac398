#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace quarvel::cli {

// The diced file size named by a --size argument: "default", "<n>k" (n a multiple of 32 from 32
// to 992), "<n>m" (n from 1 to 31) or the byte count of one of those sizes. Nothing for any
// other text, so that only the 63 sizes the window offers can be asked for.
std::optional<int32_t> ParseDiceSize(const std::string& text);

// Why a --size argument was refused.
extern const char* const kDiceSizeRule;

}  // namespace quarvel::cli
