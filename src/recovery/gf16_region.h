#pragma once
#include <cstddef>
#include <cstdint>

// Multiply-add over a region of 16-bit little-endian words: dst ^= factor * src, word by word.
// This is the inner loop of making and using recovery slices.
namespace quarvel::gf16 {

// A factor with its products ready for table lookups: row j (0..3) holds the low bytes of
// factor * (n << 4j) for the nibbles n = 0..15, row 4 + j the high bytes. Rows of 16 bytes are
// what a byte shuffle looks up in one step.
struct RegionFactor {
    alignas(64) uint8_t rows[8][16];
    uint16_t value = 0;
};

RegionFactor PrepareFactor(uint16_t factor);

// dst ^= factor * src over bytes bytes (an even count), by the fastest path this processor has.
void MultiplyAdd(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes);

// The separate paths, for tests and benchmarks to compare. Each has the contract of MultiplyAdd.
namespace paths {
void Reference(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes);  // log tables
void Nibbles(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes);    // portable
bool Ssse3Available();
void Ssse3(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes);
bool Avx2Available();
void Avx2(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes);
bool Avx512Available();
void Avx512(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes);
const char* FastestName();
}  // namespace paths

}  // namespace quarvel::gf16
