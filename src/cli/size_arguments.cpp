#include "cli/size_arguments.h"

#include <algorithm>
#include <cctype>

#include "cli/size_text.h"
#include "format/job_state.h"
#include "jobs/dice_plan.h"

namespace quarvel::cli {

const char* const kDiceSizeRule =
    "SIZE must be default, 32k to 992k in steps of 32k, 1m to 31m, or one of those sizes in bytes";

std::optional<int32_t> ParseDiceSize(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "default") return kDefaultDiceSize;
    const std::optional<SizeText> size = ReadSizeText(text);
    if (!size) return std::nullopt;

    int64_t bytes = size->number;
    if (size->unit == 'k') {
        if (size->number % 32 != 0) return std::nullopt;
        bytes = size->number / 32 * kKilobyteStep;
        if (bytes > kLargestKilobyteSize) return std::nullopt;  // 1024k is written 1m
    } else if (size->unit == 'm') {
        bytes = size->number * kMegabyteStep;
    } else if (size->unit != '\0') {
        return std::nullopt;
    }
    if (!IsDiceSize(bytes)) return std::nullopt;
    return static_cast<int32_t>(bytes);
}

}  // namespace quarvel::cli
