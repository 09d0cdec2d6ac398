#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

constexpr size_t kKeyStreamLength = 32768;

// The key stream of a password (one or more single-byte characters): exactly length bytes.
std::vector<unsigned char> ExpandKey(const std::string& password, size_t length = kKeyStreamLength);

// The password with its i-th character (from 1) raised by i, modulo 256: the second key's password.
std::string RaisedCopy(const std::string& password);

// The two passes, on bytes in memory. A region is the part of a file from the start offset on;
// regionOffset is where data lies within that region.

// data[i] ^= key[(regionOffset + i) mod key length].
void XorBytes(const std::vector<unsigned char>& key, uint8_t* data, size_t length, uint64_t regionOffset);

// How the swap pass cuts a region of regionLength bytes: pairs of blocks of blockLength bytes.
struct SwapLayout {
    uint32_t blockLength = 2;
    uint64_t pairCount = 0;
};
SwapLayout SwapLayoutFor(uint64_t regionLength);
// Exchanges the blocks of each pair of a whole region held in memory.
void SwapBytes(uint8_t* region, size_t regionLength);

}  // namespace quarvel
