/*
 * Checks arithmetic in the field of 65536 elements that PAR2 recovery data uses, where adding is
 * XOR. The operations on single values are tested against known constants, algebraic laws and a
 * slow multiplication that needs no tables. The routines that multiply a whole buffer by one
 * factor and add it into another are then compared with a plain reference, one test per
 * instruction set and one for the path MultiplyAdd picks.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "recovery/galois16.h"
#include "recovery/gf16_region.h"

namespace quarvel::gf16 {
namespace {

TEST(Galois16, InputConstantsAreThoseOfThePar2Format) {
    // The first constants as the PAR2 2.0 format document lists them.
    const std::vector<uint16_t> expected = {2, 4, 16, 128, 256, 2048, 8192, 16384, 4107, 32856, 17132};
    // The constants are powers of two, but not every power: 8 and 32 are left out. 4107 is 2^16
    // after reduction, the same 0x100B as in the next test.
    for (uint32_t i = 0; i < expected.size(); ++i) EXPECT_EQ(InputConstant(i), expected[i]) << "index " << i;
    // Valid indexes end one below kMaxInputSlices.
    EXPECT_THROW(InputConstant(kMaxInputSlices), std::out_of_range);
}

TEST(Galois16, MultiplicationReducesByThePolynomial) {
    EXPECT_EQ(Multiply(0x8000, 2), 0x100B);  // x^16 = x^12 + x^3 + x + 1
    EXPECT_EQ(Multiply(0, 0x1234), 0);
    EXPECT_EQ(Multiply(1, 0x1234), 0x1234);
    std::mt19937 random(7);
    for (int n = 0; n < 2000; ++n) {
        // Setting the lowest bit keeps a and b from being zero, since b is used as a divisor; c
        // may be anything.
        const auto a = static_cast<uint16_t>(random() | 1u), b = static_cast<uint16_t>(random() | 1u);
        const auto c = static_cast<uint16_t>(random());
        ASSERT_EQ(Divide(Multiply(a, b), b), a);
        ASSERT_EQ(Multiply(a, static_cast<uint16_t>(b ^ c)), Multiply(a, b) ^ Multiply(a, c));  // distributive
        ASSERT_EQ(Power(a, 3), Multiply(a, Multiply(a, a)));
    }
    // The 65535 nonzero elements form a multiplicative group, so raising one to that power gives
    // 1. Zero to the power of zero is taken as an empty product.
    EXPECT_EQ(Power(2, 65535), 1);
    EXPECT_EQ(Power(0, 0), 1);
}

// By shift and add, independent of the log tables.
uint16_t SlowMultiply(uint16_t a, uint16_t b) {
    uint32_t product = 0, shifted = a;
    for (int bit = 0; bit < 16; ++bit) {
        if ((b >> bit) & 1u) product ^= shifted;
        shifted <<= 1;
        // shifted is wider than 16 bits so that the bit pushed out can be seen. The constant
        // contains that bit, so the XOR clears it and folds in the rest of the polynomial.
        if (shifted & 0x10000u) shifted ^= 0x1100Bu;
    }
    return static_cast<uint16_t>(product);
}

TEST(Galois16, LogTablesAgreeWithShiftAndAdd) {
    std::mt19937 random(3);
    for (int n = 0; n < 5000; ++n) {
        const auto a = static_cast<uint16_t>(random()), b = static_cast<uint16_t>(random());
        ASSERT_EQ(Multiply(a, b), SlowMultiply(a, b)) << a << " * " << b;
    }
}

struct RegionPath {
    // Becomes part of the test's name, so it has to be unique and made only of letters, digits and
    // underscores.
    const char* name;
    bool (*available)();
    void (*run)(const RegionFactor&, const uint8_t*, uint8_t*, size_t);
};

bool Always() { return true; }

class RegionPaths : public ::testing::TestWithParam<RegionPath> {};

// Every path against the log-table reference, over lengths around the vector widths and
// source and destination at every offset within a vector.
TEST_P(RegionPaths, AgreeWithTheReference) {
    const RegionPath& path = GetParam();
    // Has to come before run, since instructions the processor lacks would end the whole test
    // program.
    if (!path.available()) GTEST_SKIP() << path.name << " is not available on this processor";
    std::mt19937 random(11);
    // The 128 spare bytes leave room for the largest offset. As whole buffers are compared, a
    // write before or after the requested range shows up too.
    std::vector<uint8_t> src(4096 + 128), dst(4096 + 128);
    // Every length is even because an element takes two bytes.
    for (size_t length : {0, 2, 30, 32, 34, 62, 64, 66, 126, 128, 130, 254, 256, 1000, 4096}) {
        for (size_t offset : {0, 1, 2, 3, 17, 63}) {
            for (uint8_t& b : src) b = static_cast<uint8_t>(random());
            for (uint8_t& b : dst) b = static_cast<uint8_t>(random());
            const RegionFactor factor = PrepareFactor(static_cast<uint16_t>(random()));
            std::vector<uint8_t> expected = dst;
            // The XOR with 1 gives source and destination different alignments: 0 goes with 1, and
            // 17 with 16. expected starts as a copy of dst because the product is added to what is
            // already there.
            paths::Reference(factor, src.data() + offset, expected.data() + (offset ^ 1), length);
            path.run(factor, src.data() + offset, dst.data() + (offset ^ 1), length);
            ASSERT_EQ(dst, expected) << path.name << " length " << length << " offset " << offset;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, RegionPaths,
                         ::testing::Values(RegionPath{"nibbles", Always, paths::Nibbles},
                                           RegionPath{"ssse3", paths::Ssse3Available, paths::Ssse3},
                                           RegionPath{"avx2", paths::Avx2Available, paths::Avx2},
                                           RegionPath{"avx512", paths::Avx512Available, paths::Avx512},
                                           RegionPath{"fastest", Always, MultiplyAdd}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegionFactor, ZeroAndOneAreNothingAndPlainXor) {
    std::vector<uint8_t> src = {1, 2, 3, 4}, dst = {5, 6, 7, 8};
    MultiplyAdd(PrepareFactor(0), src.data(), dst.data(), 4);
    EXPECT_EQ(dst, (std::vector<uint8_t>{5, 6, 7, 8}));
    MultiplyAdd(PrepareFactor(1), src.data(), dst.data(), 4);
    // 5^1, 6^2 and 7^3 are all 4, and 8^4 is 12.
    EXPECT_EQ(dst, (std::vector<uint8_t>{4, 4, 4, 12}));
}

}  // namespace
}  // namespace quarvel::gf16
