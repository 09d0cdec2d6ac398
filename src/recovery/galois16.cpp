/*
 * Multiplies, divides and raises to powers in the field by adding, subtracting and scaling
 * logarithms to base 2. The tables are built on first use and only read afterwards. Zero has no
 * logarithm, so a zero factor, dividend or base is settled before any lookup.
 */
#include "recovery/galois16.h"

#include <array>
#include <vector>

namespace quarvel::gf16 {
namespace {

constexpr uint32_t kPolynomial = 0x1100B;
constexpr uint32_t kOrder = 65535;  // of the multiplicative group

struct LogTables {
    std::array<uint16_t, 2 * kOrder> exp{};  // doubled, so that exp[log a + log b] needs no modulo
    std::array<uint16_t, 65536> log{};

    LogTables() {
        uint32_t value = 1;
        // The powers of 2 pass through every nonzero element once, which leaves log[0] at 0
        // without a meaning.
        for (uint32_t n = 0; n < kOrder; ++n) {
            exp[n] = exp[n + kOrder] = static_cast<uint16_t>(value);
            log[value] = static_cast<uint16_t>(n);
            value <<= 1;
            if (value & 0x10000u) value ^= kPolynomial;
        }
    }
};

const LogTables& Tables() {
    static const LogTables tables;
    return tables;
}

std::vector<uint16_t> MakeInputConstants() {
    std::vector<uint16_t> constants;
    constants.reserve(kMaxInputSlices);
    // 65535 is 3 * 5 * 17 * 257, so these n share no factor with it: 1, 2, 4, 7, 8 and so on.
    // Index 3 thus gives 2^7 = 128.
    for (uint32_t n = 1; constants.size() < kMaxInputSlices; ++n)
        if (n % 3 != 0 && n % 5 != 0 && n % 17 != 0 && n % 257 != 0) constants.push_back(Exp2(n));
    return constants;
}

}  // namespace

uint16_t Multiply(uint16_t a, uint16_t b) {
    if (a == 0 || b == 0) return 0;
    const LogTables& t = Tables();
    return t.exp[uint32_t{t.log[a]} + t.log[b]];
}

uint16_t Divide(uint16_t a, uint16_t b) {
    if (a == 0) return 0;
    const LogTables& t = Tables();
    // Adding kOrder keeps the index above zero; at most it is 131069, the doubled table's last
    // entry.
    return t.exp[uint32_t{t.log[a]} + kOrder - t.log[b]];
}

uint16_t Power(uint16_t base, uint32_t exponent) {
    if (exponent == 0) return 1;
    if (base == 0) return 0;
    const LogTables& t = Tables();
    // The product is taken in 64 bits, as it can pass 32.
    return t.exp[static_cast<uint32_t>((uint64_t{t.log[base]} * exponent) % kOrder)];
}

uint16_t Exp2(uint32_t exponent) { return Tables().exp[exponent % kOrder]; }

uint16_t InputConstant(uint32_t index) {
    static const std::vector<uint16_t> constants = MakeInputConstants();
    return constants.at(index);
}

}  // namespace quarvel::gf16
