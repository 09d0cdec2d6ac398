#include "protect/payload_scrambler.h"

#include <algorithm>
#include <stdexcept>

#include "protect/scrambler.h"

namespace quarvel {

namespace {

// The pieces a pair is worked through in: the two blocks' pieces and their keys stay well within
// a first-level data cache of 32 KiB (bench/scrambler_bench).
constexpr size_t kPiece = 4096;

// stream[(j + shift) mod its length] ^ other[j], for every j (shift below the length): the
// stream from shift on, then from its start.
std::vector<uint8_t> Joined(const std::vector<uint8_t>& stream, size_t shift, const std::vector<uint8_t>& other) {
    std::vector<uint8_t> joined(other.size());
    const size_t wrap = stream.size() - shift;
    for (size_t j = 0; j < wrap; ++j) joined[j] = stream[j + shift] ^ other[j];
    for (size_t j = wrap; j < joined.size(); ++j) joined[j] = stream[j - wrap] ^ other[j];
    return joined;
}

}  // namespace

// Sealing XORs with the password's stream K, swaps, then XORs with the raised stream R; the swap s
// is its own inverse, so sealed[p] = clear[s(p)] ^ K[s(p)] ^ R[p] and clear[q] = sealed[s(q)] ^
// R[s(q)] ^ K[q]. Within a pair whose first byte p is keyed at j, s(p) = p + block: the first
// block's byte takes R[j + block] ^ K[j] when unsealed and K[j + block] ^ R[j] when sealed, and the
// second block's byte the other one.
PayloadScrambler::PayloadScrambler(const std::string& password, uint64_t regionLength,
                                   const scramble_kernels::Kernels& kernels)
    : regionLength_(regionLength),
      layout_(SwapLayoutFor(regionLength)),
      kernels_(kernels),
      pastBlock_(layout_.blockLength) {
    const std::vector<uint8_t> key = ExpandKey(password);
    const std::vector<uint8_t> raised = ExpandKey(RaisedCopy(password));
    const size_t shift = layout_.blockLength % kKeyStreamLength;
    intoFirst_ = Joined(raised, shift, key);
    intoSecond_ = Joined(key, shift, raised);
    mixed_ = Joined(key, 0, raised);
}

size_t PayloadScrambler::alignment() const { return 2 * size_t{layout_.blockLength}; }

void PayloadScrambler::seal(uint8_t* chunk, size_t length, uint64_t regionOffset, Crc32* clearCrc) const {
    scramble(chunk, length, regionOffset, Direction::Seal, clearCrc);
}

void PayloadScrambler::unseal(uint8_t* chunk, size_t length, uint64_t regionOffset, Crc32* clearCrc) const {
    scramble(chunk, length, regionOffset, Direction::Unseal, clearCrc);
}

void PayloadScrambler::checkChunk(size_t length, uint64_t regionOffset) const {
    const uint64_t pairLength = alignment();
    const bool alignedStart = regionOffset % pairLength == 0;
    const bool withinRegion = regionOffset <= regionLength_ && length <= regionLength_ - regionOffset;
    const bool alignedEnd = length % pairLength == 0 || (withinRegion && regionOffset + length == regionLength_);
    if (!alignedStart || !withinRegion || !alignedEnd)
        throw std::invalid_argument("a chunk must start and end on a pair boundary or at the region's end");
}

void PayloadScrambler::scramble(uint8_t* chunk, size_t length, uint64_t regionOffset, Direction direction,
                                Crc32* clearCrc) const {
    if (length == 0) return;
    checkChunk(length, regionOffset);
    const uint64_t pairLength = alignment();
    const uint64_t end = regionOffset + length;
    const uint64_t pairsEnd = std::min(end, layout_.pairCount * pairLength);
    uint64_t position = regionOffset;
    for (; position < pairsEnd; position += pairLength)
        scramblePair(chunk + (position - regionOffset), position, direction, clearCrc);
    if (position < end)
        scrambleTail(chunk + (position - regionOffset), static_cast<size_t>(end - position), position, direction,
                     clearCrc);
}

// Piece by piece down both blocks at once. The clear bytes of the second block are checksummed
// apart, from zero, and joined onto the first block's at the end, so that the CRC-32 runs in the
// order of the payload.
void PayloadScrambler::scramblePair(uint8_t* first, uint64_t position, Direction direction,
                                    Crc32* clearCrc) const {
    const size_t block = layout_.blockLength;
    uint8_t* second = first + block;
    const bool sealing = direction == Direction::Seal;
    const uint8_t* keyFirst = sealing ? intoSecond_.data() : intoFirst_.data();
    const uint8_t* keySecond = sealing ? intoFirst_.data() : intoSecond_.data();
    uint32_t secondCrc = 0;
    for (size_t done = 0; done < block;) {
        const size_t at = static_cast<size_t>((position + done) % kKeyStreamLength);
        const size_t run = std::min({kPiece, block - done, kKeyStreamLength - at});
        if (clearCrc && sealing) {
            clearCrc->update(first + done, run);
            secondCrc = UpdateCrc(secondCrc, second + done, run);
        }
        kernels_.exchangeXor(first + done, second + done, keyFirst + at, keySecond + at, run);
        if (clearCrc && !sealing) {
            clearCrc->update(first + done, run);
            secondCrc = UpdateCrc(secondCrc, second + done, run);
        }
        done += run;
    }
    if (clearCrc) clearCrc->resume(pastBlock_(clearCrc->running()) ^ secondCrc);
}

// The bytes after the last pair stay in place and take both key streams.
void PayloadScrambler::scrambleTail(uint8_t* data, size_t length, uint64_t position, Direction direction,
                                    Crc32* clearCrc) const {
    const bool sealing = direction == Direction::Seal;
    for (size_t done = 0; done < length;) {
        const size_t at = static_cast<size_t>((position + done) % kKeyStreamLength);
        const size_t run = std::min({kPiece, length - done, kKeyStreamLength - at});
        if (clearCrc && sealing) clearCrc->update(data + done, run);
        kernels_.xorInto(data + done, mixed_.data() + at, run);
        if (clearCrc && !sealing) clearCrc->update(data + done, run);
        done += run;
    }
}

}  // namespace quarvel
