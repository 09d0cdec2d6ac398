/*
 * Measures a set's members on disk and finds, from lengths alone, the first one that cannot be
 * right. The list from MemberLengths keeps a place for a missing member, so index plus one stays
 * the member's number. Diced file 1 is checked against the total first, and with three or more
 * members a majority vote then gives the length the others are held to.
 */
#include "format/set_lengths.h"

#include <algorithm>

#include "format/diced_header_record.h"
#include "files/disk_file.h"
#include "format/member_lookup.h"

namespace quarvel {

namespace {

// The length most members before the last share; a tie goes to diced file 2.
int64_t DiceSizeOf(const std::vector<int64_t>& lengths) {
    const auto before = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() - 1);
    // Needs two members or more. Starting here and replacing only on a higher count settles ties:
    // for 90, 100, 40 the last is left out, 100 stays, and diced file 1 is blamed.
    int64_t best = lengths[1];
    auto bestCount = std::count(lengths.begin(), before, best);
    for (auto it = lengths.begin(); it != before; ++it) {
        const auto count = std::count(lengths.begin(), before, *it);
        if (count > bestCount) {
            best = *it;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace

std::vector<int64_t> MemberLengths(const std::string& base, int32_t count) {
    std::vector<int64_t> lengths;
    for (int32_t k = 1; k <= count; ++k) {
        const Entry member = LookAt(FindDicedMember(base, k));
        lengths.push_back(member.kind == EntryKind::Regular ? member.size : -1);
    }
    return lengths;
}

int32_t MemberDamagedByLength(const std::vector<int64_t>& lengths, int32_t totalSize) {
    if (lengths.empty()) return 0;
    // Read as unsigned, so a total past 2 GB stored as a negative number counts as its true size:
    // -1 becomes 4294967295.
    const int64_t total = static_cast<uint32_t>(totalSize);
    const int64_t first = lengths.front();
    const auto count = static_cast<int32_t>(lengths.size());
    const int64_t room = count >= 2 ? total - 1 : total;  // later members hold a byte at least
    if (first <= kDicedHeaderSize || first - kDicedHeaderSize > room) return 1;
    if (count == 1) return first - kDicedHeaderSize == total ? 0 : 1;
    const int64_t last = lengths.back();
    if (count == 2) return last <= 0 || last > first ? 2 : 0;

    const int64_t diceSize = DiceSizeOf(lengths);
    for (int32_t k = 1; k < count; ++k)
        if (lengths[static_cast<size_t>(k - 1)] != diceSize) return k;
    // Diced file 1 gives up the header's bytes, and the count - 2 members between it and the last
    // are full.
    const int64_t rest = total - (diceSize - kDicedHeaderSize) - int64_t{count - 2} * diceSize;
    return last != rest ? count : 0;
}

}  // namespace quarvel
