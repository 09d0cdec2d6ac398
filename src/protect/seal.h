#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "protect/scrambler.h"

namespace quarvel {

constexpr int32_t kFirstFileStart = 271;  // diced file 1 keeps its header in clear

// The password with its i-th character (from 1) raised by i, modulo 256.
std::string RaisedCopy(const std::string& password);

// In place, on a file. With firstFile, work starts at byte 271 and the result is the CRC-32 of
// that payload in clear (taken before sealing, after unsealing); without it the result means nothing.
uint32_t SealFile(const std::string& file, const std::string& password, bool firstFile);
uint32_t UnsealFile(const std::string& file, const std::string& password, bool firstFile);
// Unseals diced file 1 in place; a wrong password seals it again, leaving it as it was.
bool CheckPassword(const std::string& password, const std::string& dicedFileOne, uint32_t storedCheck);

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

// Whether the password unseals diced file 1 to its stored check value, worked out on the bytes
// read, so that the file is never written. Only a regular file is read (never through a link,
// never waiting on a FIFO), and a payload longer than payloadBound does not fit: the check reads
// no more than that.
bool PasswordFits(const std::string& password, const std::string& dicedFileOne, uint32_t storedCheck,
                  uint64_t payloadBound = std::numeric_limits<uint64_t>::max());

}  // namespace quarvel
