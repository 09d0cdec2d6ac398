#include "protect/payload_scrambler.h"

#include <algorithm>
#include <stdexcept>

#include "protect/byte_mix.h"
#include "protect/key_stream.h"

namespace quarvel {

namespace {

std::vector<unsigned char> Twice(std::vector<unsigned char> stream) {
    stream.insert(stream.end(), stream.begin(), stream.end());
    return stream;
}

std::vector<unsigned char> Mixed(const std::vector<unsigned char>& one, const std::vector<unsigned char>& other) {
    std::vector<unsigned char> mixed(one);
    byte_mix::XorInto(mixed.data(), other.data(), mixed.size());
    return mixed;
}

}  // namespace

PayloadScrambler::PayloadScrambler(const std::string& password, uint64_t regionLength)
    : key_(Twice(ExpandKey(password))),
      raisedKey_(Twice(ExpandKey(RaisedCopy(password)))),
      mixedKey_(Mixed(key_, raisedKey_)),
      regionLength_(regionLength),
      layout_(SwapLayoutFor(regionLength)) {}

size_t PayloadScrambler::alignment() const { return 2 * size_t{layout_.blockLength}; }

// Sealing XORs with the password's stream, swaps, then XORs with the raised stream:
// out[p] = in[s(p)] ^ key[s(p)] ^ raised[p], s being the swap (its own inverse).
void PayloadScrambler::seal(uint8_t* chunk, size_t length, uint64_t regionOffset) const {
    scramble(chunk, length, regionOffset, key_.data(), raisedKey_.data());
}

// Unsealing runs the same steps backwards: out[q] = in[s(q)] ^ raised[s(q)] ^ key[q].
void PayloadScrambler::unseal(uint8_t* chunk, size_t length, uint64_t regionOffset) const {
    scramble(chunk, length, regionOffset, raisedKey_.data(), key_.data());
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(_WIN32)
// Built twice and chosen when the program loads: the byte loops below widen to 512-bit
// registers on processors that have them. (clang, used only for the fuzz build, does not take
// clones of a member function declared without them.)
#define QUARVEL_WIDEST_VECTORS __attribute__((target_clones("arch=x86-64-v4", "default")))
#else
#define QUARVEL_WIDEST_VECTORS
#endif

// One pass over the chunk: each pair's halves change places and pick up the key of the place
// they came from (sourceKey) and of the place they go to (targetKey); the tail gets both at once.
QUARVEL_WIDEST_VECTORS void PayloadScrambler::scramble(uint8_t* chunk, size_t length, uint64_t regionOffset,
                                                       const unsigned char* sourceKey,
                                                       const unsigned char* targetKey) const {
    if (length == 0) return;
    const uint64_t pairLength = alignment();
    const bool alignedStart = regionOffset % pairLength == 0;
    const bool withinRegion = regionOffset <= regionLength_ && length <= regionLength_ - regionOffset;
    const bool alignedEnd = length % pairLength == 0 || (withinRegion && regionOffset + length == regionLength_);
    if (!alignedStart || !withinRegion || !alignedEnd)
        throw std::invalid_argument("a chunk must start and end on a pair boundary or at the region's end");

    const uint64_t end = regionOffset + length;
    const uint64_t pairsEnd = std::min(end, layout_.pairCount * pairLength);
    const size_t block = layout_.blockLength;
    uint64_t position = regionOffset;
    for (; position < pairsEnd; position += pairLength) {
        uint8_t* first = chunk + (position - regionOffset);
        // Blocks are shorter than a stream, so the doubled streams never run out within one.
        const size_t atFirst = position % kKeyStreamLength;
        const size_t atSecond = (position + block) % kKeyStreamLength;
        byte_mix::ExchangeXor(first, first + block, sourceKey + atSecond, targetKey + atFirst, sourceKey + atFirst,
                              targetKey + atSecond, block);
    }
    for (; position < end;) {
        const size_t at = position % kKeyStreamLength;
        const size_t run = static_cast<size_t>(std::min<uint64_t>(end - position, kKeyStreamLength - at));
        byte_mix::XorInto(chunk + (position - regionOffset), mixedKey_.data() + at, run);
        position += run;
    }
}

}  // namespace quarvel
