#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/diced_header.h"

namespace quarvel {

// The length each diced file of a set must have: D for diced file 1 (its header included) and
// every one before the last, L (1 to D) for the last.
struct SetLayout {
    int32_t count = 0;
    uint64_t diceSize = 0;
    uint64_t lastLength = 0;

    uint64_t lengthOf(int32_t number) const { return number < count ? diceSize : lastLength; }
};

// The set of count diced files of diceSize bytes that holds a source of totalSize bytes; nothing
// when there is none: a count outside 2 to kMaxDicedFiles, a diced file 1 with no payload past
// its header, or payloads that leave the last diced file empty or longer than D.
std::optional<SetLayout> LayoutOf(int32_t count, uint64_t totalSize, uint64_t diceSize);

// Whether lengths (of diced files 1 to N in order) are those of a set whose D is diced file 1's
// length, holding a source of totalSize bytes when that is given, else of what they add up to.
bool LengthsMakeSet(const std::vector<uint64_t>& lengths, std::optional<uint64_t> totalSize);

// What the lengths of a set's diced files say against its header, before any byte is read.
struct LayoutFinding {
    bool headerDamaged = false;  // the header's count, size (and a large set's dice size) fit no set of these files
    int32_t damagedMember = 0;   // else the first diced file whose length is off the layout; 0 when every one fits

    bool fits() const { return !headerDamaged && damagedMember == 0; }
};

// Judges lengths (of diced files 1 to N in order, -1 for one that is not a regular file) against
// the layout the header gives. A large set records D; a small set's D is the length of diced file
// 1, and where that one is off the layout, the D most diced files agree on names the one to blame.
// A large set's diced files that agree on another D than the header's show the header damaged.
LayoutFinding JudgeLayout(const DicedHeader& header, const std::vector<int64_t>& lengths);

// The same for the set on disk, dicedBase its path less "-NN.qvl"; looks at no member before the
// header's count is known to be one a set can have, and opens none.
LayoutFinding JudgeSetLayout(const std::string& dicedBase, const DicedHeader& header);

}  // namespace quarvel
