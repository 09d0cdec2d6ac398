#include "format/crc32.h"

#include <array>
#include <cstddef>

#include "format/crc32_paths.h"

namespace quarvel {

namespace {

using CrcPath = uint32_t (*)(uint32_t, const uint8_t*, size_t);

CrcPath FastestPath() {
    if (crc_paths::WideFoldingAvailable()) return crc_paths::WideFolding;
    return crc_paths::FoldingAvailable() ? crc_paths::Folding : crc_paths::Slicing16;
}

}  // namespace

uint32_t UpdateCrc(uint32_t crc, const uint8_t* buffer, size_t length) {
    // Chosen once: the processor does not change while the program runs.
    static const CrcPath path = FastestPath();
    return path(crc, buffer, length);
}

namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320u;
// In the reflected order the top bit holds x^0, the next x^1, and so on.
constexpr uint32_t kOne = 0x80000000u;
constexpr uint32_t kX = 0x40000000u;

// a times b modulo the polynomial, both reflected: b is multiplied by x at each step down a's
// bits, reduced as it overflows past x^31.
constexpr uint32_t MultiplyModulo(uint32_t a, uint32_t b) {
    uint32_t product = 0;
    for (uint32_t bit = kOne; bit != 0; bit >>= 1) {
        if (a & bit) product ^= b;
        b = (b & 1u) ? (b >> 1) ^ kReflectedPolynomial : b >> 1;
    }
    return product;
}

// Entry k holds x^(8 * 2^k): feeding 2^k zero bytes multiplies by it.
constexpr std::array<uint32_t, 64> MakeZeroBytePowers() {
    std::array<uint32_t, 64> powers{};
    uint32_t power = kX;
    for (int square = 0; square < 3; ++square) power = MultiplyModulo(power, power);  // x^8
    for (uint32_t& entry : powers) {
        entry = power;
        power = MultiplyModulo(power, power);
    }
    return powers;
}

constexpr std::array<uint32_t, 64> kZeroBytePowers = MakeZeroBytePowers();

static_assert(MultiplyModulo(kOne, 0x12345678u) == 0x12345678u, "x^0 is the unit");

}  // namespace

uint32_t ShiftCrc(uint32_t crc, uint64_t byteCount) {
    for (size_t k = 0; byteCount != 0; ++k, byteCount >>= 1)
        if (byteCount & 1u) crc = MultiplyModulo(kZeroBytePowers[k], crc);
    return crc;
}

CrcShift::CrcShift(uint64_t byteCount) : factor_(ShiftCrc(kOne, byteCount)) {}

uint32_t CrcShift::operator()(uint32_t crc) const { return MultiplyModulo(factor_, crc); }

}  // namespace quarvel
