#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "format/crc32.h"
#include "protect/scramble_kernels.h"
#include "protect/scrambler.h"

namespace quarvel {

// Seals or unseals one region (a payload) in memory, chunk by chunk, with results identical to
// the passes on a file. A chunk starts at a multiple of alignment() within the region, and its
// length is a multiple of alignment() unless it runs to the region's end; so no swapped pair is
// ever cut by a chunk boundary. A chunk breaking that rule, or reaching past the region, throws
// std::invalid_argument. The key streams are computed once, in the constructor; the methods
// change nothing else, so one scrambler may serve several threads.
//
// A chunk is worked on in pieces small enough to stay in the first-level cache: the two XOR
// passes and the swap are one pass over each piece, and the CRC-32 of the payload in clear, when
// asked for, is taken of the piece right there (before sealing it, after unsealing it).
class PayloadScrambler {
public:
    PayloadScrambler(const std::string& password, uint64_t regionLength,
                     const scramble_kernels::Kernels& kernels = scramble_kernels::Fastest());
    size_t alignment() const;
    // clearCrc, when given, takes in the chunk's bytes as they are in clear.
    void seal(uint8_t* chunk, size_t length, uint64_t regionOffset, Crc32* clearCrc = nullptr) const;
    void unseal(uint8_t* chunk, size_t length, uint64_t regionOffset, Crc32* clearCrc = nullptr) const;

private:
    enum class Direction { Seal, Unseal };
    void scramble(uint8_t* chunk, size_t length, uint64_t regionOffset, Direction direction, Crc32* clearCrc) const;
    void checkChunk(size_t length, uint64_t regionOffset) const;
    void scramblePair(uint8_t* first, uint64_t position, Direction direction, Crc32* clearCrc) const;
    void scrambleTail(uint8_t* data, size_t length, uint64_t position, Direction direction, Crc32* clearCrc) const;

    uint64_t regionLength_;
    SwapLayout layout_;
    const scramble_kernels::Kernels& kernels_;
    // What the two key streams come to at each place j of the key (0 to 32767) for a pair whose
    // first byte is keyed at j: the byte that unsealing puts in the pair's first block takes
    // intoFirst_[j], the one it puts in the second block intoSecond_[j]; sealing the other way
    // round. The bytes that stay in place take both streams at once: mixed_[j].
    std::vector<uint8_t> intoFirst_;
    std::vector<uint8_t> intoSecond_;
    std::vector<uint8_t> mixed_;
    CrcShift pastBlock_;  // joins a block's CRC-32 onto the one before it
};

}  // namespace quarvel
