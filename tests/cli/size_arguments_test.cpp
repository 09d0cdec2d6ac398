#include "cli/size_arguments.h"

#include <gtest/gtest.h>

namespace quarvel::cli {
namespace {

struct SizeCase {
    const char* text;
    std::optional<int32_t> bytes;
};

class DiceSizeArgTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DiceSizeArgTest, NamesOnlyTheSizesTheWindowOffers) {
    EXPECT_EQ(ParseDiceSize(GetParam().text), GetParam().bytes) << "--size " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DiceSizeArgTest,
    ::testing::Values(SizeCase{"default", 1400832}, SizeCase{"Default", 1400832}, SizeCase{"32k", 32768},
                      SizeCase{"64K", 65536}, SizeCase{"992k", 1015808}, SizeCase{"1m", 1048576},
                      SizeCase{"31m", 32505856}, SizeCase{"32768", 32768}, SizeCase{"1400832", 1400832},
                      SizeCase{"1015808", 1015808}, SizeCase{"32505856", 32505856},
                      // refused: not a step of 32 KB, out of range, not one of the sizes, not a number
                      SizeCase{"33k", std::nullopt}, SizeCase{"0k", std::nullopt}, SizeCase{"1024k", std::nullopt},
                      SizeCase{"0m", std::nullopt}, SizeCase{"32m", std::nullopt}, SizeCase{"1000", std::nullopt},
                      SizeCase{"32769", std::nullopt}, SizeCase{"", std::nullopt}, SizeCase{"k", std::nullopt},
                      SizeCase{"-32k", std::nullopt}, SizeCase{"32 k", std::nullopt},
                      SizeCase{"1.5m", std::nullopt}, SizeCase{"99999999999999999999k", std::nullopt},
                      SizeCase{"32kb", std::nullopt}));

}  // namespace
}  // namespace quarvel::cli
