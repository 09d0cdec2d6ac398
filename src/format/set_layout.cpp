#include "format/set_layout.h"

#include "format/diced_set.h"
#include "format/job_state.h"

namespace quarvel {

namespace {

constexpr uint64_t kHeaderBytes = kDicedHeaderSize;

bool IsSetCount(int32_t count) { return count >= 2 && count <= kMaxDicedFiles; }

int64_t LengthOf(const std::vector<int64_t>& lengths, int32_t number) {
    const auto at = static_cast<size_t>(number - 1);
    return at < lengths.size() ? lengths[at] : -1;
}

// How many diced files have the length the layout gives them, and the first that has not.
struct Fit {
    int32_t matching = 0;
    int32_t firstOff = 0;
};

Fit FitOf(const SetLayout& layout, const std::vector<int64_t>& lengths) {
    Fit fit;
    for (int32_t k = 1; k <= layout.count; ++k) {
        const int64_t length = LengthOf(lengths, k);
        if (length >= 0 && static_cast<uint64_t>(length) == layout.lengthOf(k))
            ++fit.matching;
        else if (fit.firstOff == 0)
            fit.firstOff = k;
    }
    return fit;
}

bool FitsWhole(int32_t count, uint64_t totalSize, int64_t diceSize, const std::vector<int64_t>& lengths) {
    if (diceSize <= 0) return false;
    const std::optional<SetLayout> layout = LayoutOf(count, totalSize, static_cast<uint64_t>(diceSize));
    return layout && FitOf(*layout, lengths).firstOff == 0;
}

LayoutFinding JudgeLargeSet(const DicedHeader& header, const std::vector<int64_t>& lengths) {
    const uint64_t totalSize = RecordedSourceSize(header);
    const std::optional<SetLayout> layout = LayoutOf(header.FileCount, totalSize, static_cast<uint64_t>(header.DiceSize));
    if (!layout) return LayoutFinding{true, 0};
    const Fit fit = FitOf(*layout, lengths);
    // Diced files that agree on another D than the header records: the header is what lies.
    if (fit.firstOff == 1 && FitsWhole(header.FileCount, totalSize, LengthOf(lengths, 1), lengths))
        return LayoutFinding{true, 0};
    return LayoutFinding{false, fit.firstOff};
}

// The D a small set's lengths may stand for: diced file 1's length first, then those of the
// others before the last, then the one that leaves the last diced file its length.
std::vector<uint64_t> CandidateDiceSizes(int32_t count, uint64_t totalSize, const std::vector<int64_t>& lengths) {
    std::vector<uint64_t> sizes;
    for (int32_t k = 1; k < count; ++k)
        if (const int64_t length = LengthOf(lengths, k); length > 0) sizes.push_back(static_cast<uint64_t>(length));
    const uint64_t carried = totalSize + kHeaderBytes;
    const int64_t last = LengthOf(lengths, count);
    const auto before = static_cast<uint64_t>(count - 1);
    if (last > 0 && static_cast<uint64_t>(last) < carried && (carried - static_cast<uint64_t>(last)) % before == 0)
        sizes.push_back((carried - static_cast<uint64_t>(last)) / before);
    return sizes;
}

// A small set records no D: the one most diced files fit is taken, the earliest on a tie (diced
// file 1's own length first), and the first diced file off it is the damaged one.
LayoutFinding JudgeSmallSet(const DicedHeader& header, const std::vector<int64_t>& lengths) {
    const int32_t count = header.FileCount;
    const uint64_t totalSize = RecordedSourceSize(header);
    std::optional<Fit> best;
    for (const uint64_t diceSize : CandidateDiceSizes(count, totalSize, lengths)) {
        const std::optional<SetLayout> layout = LayoutOf(count, totalSize, diceSize);
        if (!layout) continue;
        const Fit fit = FitOf(*layout, lengths);
        if (!best || fit.matching > best->matching) best = fit;
    }
    if (best) return LayoutFinding{false, best->firstOff};
    // No length stands for a D of this set. The largest D that leaves the last diced file a byte
    // leaves it the fewest: when even that is too many, no D makes a set of this count and size.
    const uint64_t largest = (totalSize + kHeaderBytes - 1) / static_cast<uint64_t>(count - 1);
    if (!LayoutOf(count, totalSize, largest)) return LayoutFinding{true, 0};
    // Else the first diced file off diced file 1's length; when none is, the last, which is what
    // leaves no room for a set of that D.
    const int64_t first = LengthOf(lengths, 1);
    if (first <= kDicedHeaderSize) return LayoutFinding{false, 1};
    for (int32_t k = 2; k < count; ++k)
        if (LengthOf(lengths, k) != first) return LayoutFinding{false, k};
    return LayoutFinding{false, count};
}

}  // namespace

std::optional<SetLayout> LayoutOf(int32_t count, uint64_t totalSize, uint64_t diceSize) {
    if (!IsSetCount(count) || diceSize <= kHeaderBytes || totalSize > UINT64_MAX - kHeaderBytes) return std::nullopt;
    const uint64_t carried = totalSize + kHeaderBytes;
    const auto before = static_cast<uint64_t>(count - 1);
    // The diced files before the last hold less than the whole, so the last holds a byte at
    // least; asked by division, so that no product overflows.
    if (diceSize > (carried - 1) / before) return std::nullopt;
    const uint64_t last = carried - before * diceSize;
    if (last > diceSize) return std::nullopt;
    return SetLayout{count, diceSize, last};
}

bool LengthsMakeSet(const std::vector<uint64_t>& lengths, std::optional<uint64_t> totalSize) {
    if (lengths.size() < 2 || lengths.size() > static_cast<size_t>(kMaxDicedFiles)) return false;
    const auto count = static_cast<int32_t>(lengths.size());
    const uint64_t dice = lengths.front();
    const uint64_t last = lengths.back();
    if (!totalSize) {
        // What they add up to, when that is a number: D past the header, the rest no larger.
        if (dice <= kHeaderBytes || last > dice || dice > UINT64_MAX / static_cast<uint64_t>(count)) return false;
        totalSize = static_cast<uint64_t>(count - 1) * dice + last - kHeaderBytes;
    }
    const std::optional<SetLayout> layout = LayoutOf(count, *totalSize, dice);
    if (!layout) return false;
    for (int32_t k = 1; k <= count; ++k)
        if (lengths[static_cast<size_t>(k - 1)] != layout->lengthOf(k)) return false;
    return true;
}

LayoutFinding JudgeLayout(const DicedHeader& header, const std::vector<int64_t>& lengths) {
    if (!IsSetCount(header.FileCount)) return LayoutFinding{true, 0};
    return HasLargeExtension(header) ? JudgeLargeSet(header, lengths) : JudgeSmallSet(header, lengths);
}

LayoutFinding JudgeSetLayout(const std::string& dicedBase, const DicedHeader& header) {
    if (!IsSetCount(header.FileCount)) return LayoutFinding{true, 0};
    return JudgeLayout(header, MemberLengths(dicedBase, header.FileCount));
}

}  // namespace quarvel
