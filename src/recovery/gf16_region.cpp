/*
 * Adds the product of a factor and one region into another region. PrepareFactor works out the
 * field multiplications once, into tables that every path but Reference looks up, and MultiplyAdd
 * hands each region to the widest path the processor offers.
 */
#include "recovery/gf16_region.h"

#include "recovery/galois16.h"

namespace quarvel::gf16 {
namespace {

using RegionPath = void (*)(const RegionFactor&, const uint8_t*, uint8_t*, size_t);

// Goes from the widest path to the narrowest; FastestName must keep the same order to name the
// path really taken.
RegionPath FastestPath() {
    if (paths::Avx512Available()) return paths::Avx512;
    if (paths::Avx2Available()) return paths::Avx2;
    if (paths::Ssse3Available()) return paths::Ssse3;
    return paths::Nibbles;
}

}  // namespace

RegionFactor PrepareFactor(uint16_t factor) {
    RegionFactor prepared;
    prepared.value = factor;
    for (int j = 0; j < 4; ++j) {
        for (uint16_t n = 0; n < 16; ++n) {
            // With factor 2, j = 3 and n = 8 the product is 2 * 0x8000 = 0x100B, so rows[3][8] is
            // 0x0B and rows[7][8] is 0x10.
            const uint16_t product = Multiply(factor, static_cast<uint16_t>(n << (4 * j)));
            prepared.rows[j][n] = static_cast<uint8_t>(product & 0xFFu);
            prepared.rows[4 + j][n] = static_cast<uint8_t>(product >> 8);
        }
    }
    return prepared;
}

void MultiplyAdd(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes) {
    // Chosen once: the processor does not change while the program runs.
    static const RegionPath path = FastestPath();
    path(factor, src, dst, bytes);
}

namespace paths {

void Reference(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes) {
    // An odd last byte would be left untouched.
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        const auto word = static_cast<uint16_t>(src[i] | (src[i + 1] << 8));
        const uint16_t product = Multiply(factor.value, word);
        dst[i] ^= static_cast<uint8_t>(product & 0xFFu);
        dst[i + 1] ^= static_cast<uint8_t>(product >> 8);
    }
}

void Nibbles(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes) {
    const auto& r = factor.rows;
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        const uint8_t low = src[i], high = src[i + 1];
        // Multiplication distributes over XOR, so four lookups for each product byte replace it.
        dst[i] ^= r[0][low & 15u] ^ r[1][low >> 4] ^ r[2][high & 15u] ^ r[3][high >> 4];
        dst[i + 1] ^= r[4][low & 15u] ^ r[5][low >> 4] ^ r[6][high & 15u] ^ r[7][high >> 4];
    }
}

const char* FastestName() {
    if (Avx512Available()) return "avx512";
    if (Avx2Available()) return "avx2";
    if (Ssse3Available()) return "ssse3";
    return "nibbles";
}

}  // namespace paths
}  // namespace quarvel::gf16
