#include "protect/key_stream.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarvel {
namespace {

TEST(ExpandKey, GivesExactlyTheWantedLengthForEveryPasswordLength) {
    for (size_t width : {1u, 3u, 7u, 19u, 32u}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(ExpandKey(std::string(width, 'q')).size(), kKeyStreamLength);
        EXPECT_EQ(ExpandKey(std::string(width, 'q'), 10).size(), 10u);
    }
}

TEST(ExpandKey, IsTheSameForTheSamePasswordAndDiffersForAnother) {
    EXPECT_EQ(ExpandKey("secret"), ExpandKey("secret"));
    EXPECT_NE(ExpandKey("secret"), ExpandKey("secreT"));
}

// "abc" = 97, 98, 99. Sweep 1 adds 1, 0, 3 (255 mod 2, 3, 4) and each right neighbour as it was:
// 97+1+98 = 196, 98+0+99 = 197, 99+3 = 102. Sweep 2 adds 0, 3, 0 (255 mod 3, 4, 5):
// 196+0+197 = 393 -> 137, 197+3+102 = 302 -> 46, 102+0 = 102.
TEST(ExpandKey, FirstTwoSweepsOfAThreeCharacterPasswordWorkedByHand) {
    const std::vector<unsigned char> key = ExpandKey("abc");
    const std::vector<unsigned char> firstSix(key.begin(), key.begin() + 6);
    EXPECT_EQ(firstSix, (std::vector<unsigned char>{196, 197, 102, 137, 46, 102}));
}

// 32,768 = 10,922 x 3 + 2: the tail repeats the first two bytes of the last sweep.
TEST(ExpandKey, TailRepeatsTheStartOfTheLastSweep) {
    const std::vector<unsigned char> key = ExpandKey("abc");
    EXPECT_EQ(key[32766], key[32763]);
    EXPECT_EQ(key[32767], key[32764]);
}

// With one character there is no neighbour: byte s is the character plus the sum of
// 255 mod (1 + t) for t = 1..s, which covers the divisors above 255 (each lowering it by 1).
TEST(ExpandKey, SingleCharacterFollowsTheRunningSumOfTheConstants) {
    const std::vector<unsigned char> key = ExpandKey("A");
    unsigned sum = 'A';
    for (size_t s = 1; s <= kKeyStreamLength; ++s) {
        sum += 255 % (1 + s);
        ASSERT_EQ(key[s - 1], static_cast<unsigned char>(sum)) << "sweep " << s;
    }
}

TEST(ExpandKey, LeavesThePasswordAsItWas) {
    std::string password = "\xFA\x01 pass";
    const std::string before = password;
    ExpandKey(password);
    EXPECT_EQ(password, before);
}

TEST(ExpandKey, RefusesAnEmptyPassword) { EXPECT_THROW(ExpandKey(""), std::invalid_argument); }

}  // namespace
}  // namespace quarvel
