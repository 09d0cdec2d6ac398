#include "jobs/dice_sizes.h"

#include <algorithm>

#include "jobs/dice_plan.h"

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

bool IsWindowDiceSize(int64_t bytes) {
    const bool otherSize = bytes >= kSmallestOtherSize && bytes <= kLargestOtherSize && bytes % kMegabyteStep == 0;
    return IsDiceSize(bytes) || PresetOfSize(bytes) || otherSize || bytes == kLargestDiceSize;
}

namespace {

constexpr int kMostDigits = 15;  // of a typed size: its megabytes times 1024 stay far inside 64 bits

bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

int64_t PowerOfTen(size_t exponent) {
    int64_t power = 1;
    for (size_t i = 0; i < exponent; ++i) power *= 10;
    return power;
}

}  // namespace

std::optional<int64_t> ReadOtherSize(const std::string& text, char decimalPoint, int64_t unitBytes) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const std::string number = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    const size_t point = number.find(decimalPoint);
    std::string whole = number.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : number.substr(point + 1);
    if (!AllDigits(whole) || !AllDigits(fraction) || whole.size() + fraction.size() == 0) return std::nullopt;
    // Zeros that change nothing do not count against the digits.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    const size_t lastDigit = fraction.find_last_not_of('0');
    fraction.resize(lastDigit == std::string::npos ? 0 : lastDigit + 1);
    if (whole.size() + fraction.size() > kMostDigits) return std::nullopt;

    // The number as digits over 10^places, in MB: whole MB only, nothing rounded.
    const int64_t digits = (whole + fraction).empty() ? 0 : std::stoll(whole + fraction);
    const int64_t scaled = digits * (unitBytes / kMegabyteStep);
    const int64_t places = PowerOfTen(fraction.size());
    if (scaled % places != 0) return std::nullopt;
    const int64_t bytes = scaled / places * kMegabyteStep;
    if (bytes < kSmallestOtherSize || bytes > kLargestOtherSize) return std::nullopt;
    return bytes;
}

std::string OtherSizeText(int64_t bytes, char decimalPoint, int64_t unitBytes) {
    const int64_t perUnit = unitBytes / kMegabyteStep;
    const int64_t megabytes = bytes / kMegabyteStep;
    std::string text = std::to_string(megabytes / perUnit);
    int64_t rest = megabytes % perUnit;
    if (rest != 0) text += decimalPoint;
    while (rest != 0) {  // a whole MB over a power of two ends after at most ten places
        rest *= 10;
        text += static_cast<char>('0' + rest / perUnit);
        rest %= perUnit;
    }
    return text;
}

std::optional<int64_t> DiceSizeForPieces(int64_t sourceSize, int32_t pieces) {
    if (pieces < 2 || pieces > kMaxDicedFiles || sourceSize <= 0) return std::nullopt;
    // The count only falls as the size grows, so the least size with at most that many pieces is
    // the answer when it gives exactly that many, and no size does otherwise (which, with sizes
    // of 32 KB and more, happens only where the smallest size is not small enough).
    const int64_t carried = sourceSize + kDicedHeaderSize;
    const int64_t size = std::max(kSmallestDiceSize, (carried + pieces - 1) / pieces);
    // A source no larger than one diced file is not diced (PlanDice's rule).
    if (size >= sourceSize || size > kLargestDiceSize) return std::nullopt;
    if (CountDicedFiles(sourceSize, size).count != pieces) return std::nullopt;
    return size;
}

Phrase DiceSizePhrase(int64_t bytes) {
    if (bytes == kDefaultDiceSize) return Said(QV_TEXT("Quarvel", "1.4 MB"));
    if (bytes > 0 && bytes % kGigabyte == 0) return Said(QV_TEXT("Quarvel", "%1 GB"), {Count(bytes / kGigabyte)});
    if (bytes > 0 && (bytes + 1) % kGigabyte == 0)
        return Said(QV_TEXT("Quarvel", "%1 GB - 1 byte"), {Count((bytes + 1) / kGigabyte)});
    if (bytes > 0 && bytes % kMegabyteStep == 0)
        return Said(QV_TEXT("Quarvel", "%1 MB"), {Count(bytes / kMegabyteStep)});
    if (bytes > 0 && bytes % 1024 == 0) return Said(QV_TEXT("Quarvel", "%1 KB"), {Count(bytes / 1024)});
    return Said(QV_TEXT("Quarvel", "%1 bytes"), {Count(bytes)});
}

std::string DiceSizeName(int64_t bytes) { return DiceSizePhrase(bytes).english(); }

Phrase PresetPhrase(const DiceSizePreset& preset) {
    Phrase size = DiceSizePhrase(preset.bytes);
    return preset.medium == nullptr ? size : Said(QV_TEXT("Quarvel", "%1 (%2)"), {size, Verbatim(preset.medium)});
}

std::string PresetCaption(const DiceSizePreset& preset) { return PresetPhrase(preset).english(); }

std::optional<DiceSizePreset> PresetOfSize(int64_t bytes) {
    for (const DiceSizePreset& preset : kDiceSizePresets)
        if (preset.bytes == bytes) return preset;
    return std::nullopt;
}

}  // namespace quarvel
