#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "protect/scrambler.h"

namespace quarvel {

// Seals or unseals one region (a payload) in memory, chunk by chunk, with results identical to
// the passes on a file. A chunk starts at a multiple of alignment() within the region, and its
// length is a multiple of alignment() unless it runs to the region's end; so no swapped pair is
// ever cut by a chunk boundary. A chunk breaking that rule, or reaching past the region, throws
// std::invalid_argument. The key streams are computed once, in the constructor.
class PayloadScrambler {
public:
    PayloadScrambler(const std::string& password, uint64_t regionLength);
    size_t alignment() const;
    void seal(uint8_t* chunk, size_t length, uint64_t regionOffset) const;
    void unseal(uint8_t* chunk, size_t length, uint64_t regionOffset) const;

private:
    void scramble(uint8_t* chunk, size_t length, uint64_t regionOffset, const unsigned char* sourceKey,
                  const unsigned char* targetKey) const;

    // Each key stream is stored twice over, so that a run of up to one stream's length starting
    // anywhere in it reads on without wrapping.
    std::vector<unsigned char> key_;        // of the password
    std::vector<unsigned char> raisedKey_;  // of its raised copy
    std::vector<unsigned char> mixedKey_;   // both XORed, for the bytes that stay in place
    uint64_t regionLength_;
    SwapLayout layout_;
};

}  // namespace quarvel
