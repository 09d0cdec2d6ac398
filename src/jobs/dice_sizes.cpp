#include "jobs/dice_sizes.h"

#include <algorithm>

namespace quarvel {

static_assert(31 * kMegabyteStep == kLargestListedDiceSize, "the last size is the largest the list holds");

std::array<int32_t, 63> AllDiceSizes() {
    std::array<int32_t, 63> sizes{};
    sizes[0] = kDefaultDiceSize;
    for (int32_t step = 1; step <= 31; ++step) {
        sizes[static_cast<size_t>(step)] = step * kKilobyteStep;
        sizes[static_cast<size_t>(31 + step)] = step * kMegabyteStep;
    }
    return sizes;
}

bool IsDiceSize(int64_t bytes) {
    const auto sizes = AllDiceSizes();
    return std::find(sizes.begin(), sizes.end(), bytes) != sizes.end();
}

bool IsDiceSizeInRange(int64_t bytes) { return bytes >= kSmallestDiceSize && bytes <= kLargestDiceSize; }

std::string DiceSizeName(int64_t bytes) {
    if (bytes == kDefaultDiceSize) return "1.4 MB";
    if (bytes > 0 && bytes % kGigabyte == 0) return std::to_string(bytes / kGigabyte) + " GB";
    if (bytes > 0 && (bytes + 1) % kGigabyte == 0) return std::to_string((bytes + 1) / kGigabyte) + " GB - 1 byte";
    if (bytes > 0 && bytes % kMegabyteStep == 0) return std::to_string(bytes / kMegabyteStep) + " MB";
    if (bytes > 0 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

std::string PresetCaption(const DiceSizePreset& preset) {
    const std::string size = DiceSizeName(preset.bytes);
    return preset.medium == nullptr ? size : size + " (" + preset.medium + ")";
}

std::optional<DiceSizePreset> PresetOfSize(int64_t bytes) {
    for (const DiceSizePreset& preset : kDiceSizePresets)
        if (preset.bytes == bytes) return preset;
    return std::nullopt;
}

}  // namespace quarvel
