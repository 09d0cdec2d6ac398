#include "protect/payload_scrambler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "format/crc32_paths.h"
#include "protect/scrambler.h"
#include "protect/scramble_kernels.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::RandomBytes;

// The seal as the three passes of the format, one after the other, on the whole region.
Bytes ReferenceSeal(const std::string& password, Bytes region) {
    XorBytes(ExpandKey(password), region.data(), region.size(), 0);
    SwapBytes(region.data(), region.size());
    XorBytes(ExpandKey(RaisedCopy(password)), region.data(), region.size(), 0);
    return region;
}

uint32_t ReferenceCrc(const Bytes& bytes) { return ~crc_paths::ByTable(0xFFFFFFFFu, bytes.data(), bytes.size()); }

std::string RandomPassword(std::mt19937& random) {
    std::string password(std::uniform_int_distribution<size_t>(3, 32)(random), '\0');
    for (char& c : password) c = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
    return password;
}

// Where a job's chunks start: whole numbers of pairs, of random lengths, the last one to the end.
std::vector<size_t> RandomCuts(size_t region, size_t alignment, std::mt19937& random) {
    std::vector<size_t> cuts{0};
    while (cuts.back() < region)
        cuts.push_back(std::min(region, cuts.back() + alignment * std::uniform_int_distribution<size_t>(1, 20)(random)));
    return cuts;
}

}  // namespace
}  // namespace quarvel

namespace quarvel::scramble_kernels {
// Names a kernel in a failure's message.
void PrintTo(const Kernels& kernels, std::ostream* out) { *out << kernels.name; }
}  // namespace quarvel::scramble_kernels

namespace quarvel {
namespace {

class EveryKernel : public ::testing::TestWithParam<scramble_kernels::Kernels> {};

// Each kernel against the portable one, on lengths around its vector widths and on pointers of
// every alignment.
TEST_P(EveryKernel, DoesWhatThePortableKernelDoes) {
    const scramble_kernels::Kernels& kernels = GetParam();
    const Bytes key = RandomBytes(600, 3), otherKey = RandomBytes(600, 4), data = RandomBytes(1200, 5);
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 63u, 64u, 65u, 127u, 128u, 129u, 200u, 511u}) {
        for (size_t misalignment : {0u, 1u, 7u, 33u}) {
            SCOPED_TRACE(::testing::Message() << "length " << length << ", misaligned by " << misalignment);
            Bytes ours = data, reference = data;
            kernels.xorInto(ours.data() + misalignment, key.data() + 3, length);
            scramble_kernels::paths::PortableXorInto(reference.data() + misalignment, key.data() + 3, length);
            EXPECT_EQ(ours, reference);

            uint8_t* first = ours.data() + misalignment;
            uint8_t* firstReference = reference.data() + misalignment;
            kernels.exchangeXor(first, first + 600, key.data() + 5, otherKey.data(), length);
            scramble_kernels::paths::PortableExchangeXor(firstReference, firstReference + 600, key.data() + 5,
                                                         otherKey.data(), length);
            EXPECT_EQ(ours, reference);
        }
    }
}

// The one pass over each piece gives the bytes of the three passes, and the CRC-32 of the
// payload in clear, whatever the password, the region's length and how a job cuts it in chunks.
TEST_P(EveryKernel, SealsAndUnsealsAsTheThreePassesDoWithTheCrcOfTheClearBytes) {
    std::mt19937 random(2024);
    // Empty, shorter than a pair, one pair, a block's width around the key's length, an odd number
    // of pairs with a tail, the widest blocks, and payloads of diced files.
    std::vector<size_t> regions{0, 1, 2, 3, 4, 5, 63, 100, 1000, 32768, 32769, 65537, 1023936, 1400561, 2000000};
    for (int extra = 0; extra < 3; ++extra) regions.push_back(std::uniform_int_distribution<size_t>(0, 3000000)(random));
    for (size_t region : regions) {
        const std::string password = RandomPassword(random);
        const Bytes clear = RandomBytes(region, static_cast<uint32_t>(region) + 11);
        const Bytes sealed = ReferenceSeal(password, clear);
        const PayloadScrambler scrambler(password, region, GetParam());
        const std::vector<size_t> cuts = RandomCuts(region, scrambler.alignment(), random);
        SCOPED_TRACE(::testing::Message() << "region " << region << ", password of " << password.size()
                                          << " bytes, " << cuts.size() - 1 << " chunks");

        Bytes data = clear;
        Crc32 sealCrc;
        for (size_t i = 0; i + 1 < cuts.size(); ++i)
            scrambler.seal(data.data() + cuts[i], cuts[i + 1] - cuts[i], cuts[i], &sealCrc);
        ASSERT_EQ(data, sealed);
        EXPECT_EQ(sealCrc.value(), ReferenceCrc(clear));

        Crc32 unsealCrc;
        for (size_t i = 0; i + 1 < cuts.size(); ++i)
            scrambler.unseal(data.data() + cuts[i], cuts[i + 1] - cuts[i], cuts[i], &unsealCrc);
        ASSERT_EQ(data, clear);
        EXPECT_EQ(unsealCrc.value(), ReferenceCrc(clear));
    }
}

INSTANTIATE_TEST_SUITE_P(PayloadScrambler, EveryKernel, ::testing::ValuesIn(scramble_kernels::Available()),
                         [](const ::testing::TestParamInfo<scramble_kernels::Kernels>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quarvel
