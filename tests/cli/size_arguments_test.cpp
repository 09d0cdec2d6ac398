/*
 * Feeds --size texts to ParseDiceSize and compares the optional byte count it returns with the one
 * a table row expects, an empty optional standing for a text that must be refused.
 */
#include "cli/size_arguments.h"

#include <gtest/gtest.h>

namespace quarvel::cli {
namespace {

// An empty optional equals only another empty one, so a refused text that came back as 0 bytes
// would fail its row.
struct SizeCase {
    const char* text;
    std::optional<int64_t> bytes;
};

class DiceSizeArgTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DiceSizeArgTest, NamesAnySizeFrom32KiBTo64GiBLessOne) {
    EXPECT_EQ(ParseDiceSize(GetParam().text), GetParam().bytes) << "--size " << GetParam().text;
}

// The rows pin both ends of the range: 32768 passes and 32767 does not; 68719476735 passes and
// 64g, one byte more, does not. Suffixes count in powers of 1024, so 33k is 33 * 1024 = 33792. Two
// refused rows cover overflow: the digits of 99999999999999999999k alone exceed int64_t, while
// those of 999999999999t fit and would exceed it only once multiplied by 2^40.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DiceSizeArgTest,
    ::testing::Values(SizeCase{"default", 1400832}, SizeCase{"Default", 1400832}, SizeCase{"32k", 32768},
                      SizeCase{"64K", 65536}, SizeCase{"992k", 1015808}, SizeCase{"1m", 1048576},
                      SizeCase{"31m", 32505856}, SizeCase{"32768", 32768}, SizeCase{"1400832", 1400832},
                      SizeCase{"1015808", 1015808}, SizeCase{"32505856", 32505856},
                      // beyond the 63 sizes: any whole number of bytes in range, binary multiples
                      SizeCase{"33k", 33792}, SizeCase{"32769", 32769}, SizeCase{"1024k", 1048576},
                      SizeCase{"32m", 33554432}, SizeCase{"32505857", 32505857}, SizeCase{"2g", 2147483648},
                      SizeCase{"4G", 4294967296}, SizeCase{"63g", 67645734912}, SizeCase{"68719476735", 68719476735},
                      // the presets
                      SizeCase{"fat32", 4294967295}, SizeCase{"FAT32", 4294967295}, SizeCase{"cd", 734003200},
                      SizeCase{"dvd", 4697620480}, SizeCase{"dvd-dl", 8522825728},
                      // refused: out of range, not a number, not a unit
                      SizeCase{"31k", std::nullopt}, SizeCase{"32767", std::nullopt}, SizeCase{"0k", std::nullopt},
                      SizeCase{"0m", std::nullopt}, SizeCase{"1000", std::nullopt}, SizeCase{"64g", std::nullopt},
                      SizeCase{"68719476736", std::nullopt}, SizeCase{"1t", std::nullopt},
                      SizeCase{"999999999999t", std::nullopt}, SizeCase{"", std::nullopt}, SizeCase{"k", std::nullopt},
                      SizeCase{"-32k", std::nullopt}, SizeCase{"32 k", std::nullopt}, SizeCase{"dvd+dl", std::nullopt},
                      SizeCase{"1.5m", std::nullopt}, SizeCase{"99999999999999999999k", std::nullopt},
                      SizeCase{"32kb", std::nullopt}, SizeCase{"5p", std::nullopt}));

}  // namespace
}  // namespace quarvel::cli
