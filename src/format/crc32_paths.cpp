#include "format/crc32.h"
#include "format/crc32_paths.h"

namespace quarvel {
namespace {

using Table = std::array<uint32_t, 256>;

constexpr uint32_t kReflectedPolynomial = 0xEDB88320u;

// Eight shifts of the reflected polynomial: the CRC contribution of one byte.
constexpr uint32_t EightSteps(uint32_t value) {
    for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ ((value & 1u) ? kReflectedPolynomial : 0u);
    return value;
}

// Row k holds the contribution of a byte followed by k zero bytes, so that sixteen
// bytes can be looked up independently and combined with XOR.
constexpr std::array<Table, 16> MakeSlices() {
    std::array<Table, 16> slices{};
    for (uint32_t n = 0; n < 256; ++n) slices[0][n] = EightSteps(n);
    for (size_t k = 1; k < slices.size(); ++k)
        for (size_t n = 0; n < 256; ++n)
            slices[k][n] = (slices[k - 1][n] >> 8) ^ slices[0][slices[k - 1][n] & 0xFFu];
    return slices;
}

constexpr std::array<Table, 16> kSlices = MakeSlices();

// Assembled byte by byte so that the result does not depend on the host's byte order;
// compilers turn this into a single load on little-endian machines.
inline uint32_t LoadLittleEndian32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// The four bytes of word, the first of which lies `lag` bytes before the end of the block.
inline uint32_t LookUpWord(uint32_t word, size_t lag) {
    return kSlices[lag][word & 0xFFu] ^ kSlices[lag - 1][(word >> 8) & 0xFFu] ^
           kSlices[lag - 2][(word >> 16) & 0xFFu] ^ kSlices[lag - 3][word >> 24];
}

}  // namespace

const std::array<uint32_t, 256> CrcTable = kSlices[0];

namespace crc_paths {

uint32_t ByTable(uint32_t crc, const uint8_t* data, size_t length) {
    for (size_t i = 0; i < length; ++i) crc = CrcTable[(data[i] ^ crc) & 0xFFu] ^ (crc >> 8);
    return crc;
}

uint32_t Slicing16(uint32_t crc, const uint8_t* data, size_t length) {
    for (; length >= 16; data += 16, length -= 16) {
        crc = LookUpWord(LoadLittleEndian32(data) ^ crc, 15) ^ LookUpWord(LoadLittleEndian32(data + 4), 11) ^
              LookUpWord(LoadLittleEndian32(data + 8), 7) ^ LookUpWord(LoadLittleEndian32(data + 12), 3);
    }
    // The tail four bytes a step: the byte loop is several times slower per byte.
    for (; length >= 4; data += 4, length -= 4) crc = LookUpWord(LoadLittleEndian32(data) ^ crc, 3);
    return ByTable(crc, data, length);
}

}  // namespace crc_paths
}  // namespace quarvel
