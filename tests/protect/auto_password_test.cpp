#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "protect/auto_password.h"

namespace quarvel {
namespace {

// Bytes 0, 1, 2, ... 255, 0, 1, ... as a random source.
RandomByteSource CountingBytes() {
    return [next = 0]() mutable { return static_cast<uint8_t>(next++ & 0xFF); };
}

void ExpectShape(const std::string& password) {
    ASSERT_EQ(password.size(), 19u) << password;
    for (size_t i = 0; i < password.size(); ++i) {
        if ((i + 1) % 5 == 0)
            EXPECT_EQ(password[i], '-') << password;
        else
            EXPECT_TRUE(password[i] >= 'A' && password[i] <= 'Z') << password;
    }
}

TEST(AutoPasswordTest, FourGroupsOfFourCapitalsFromTheSystemSource) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string password = MakeAutoPassword();
        ExpectShape(password);
        seen.insert(password);
    }
    EXPECT_EQ(seen.size(), 200u) << "passwords made one after the other repeat";
}

TEST(AutoPasswordTest, LettersFollowTheBytesInOrder) {
    EXPECT_EQ(MakeAutoPassword(CountingBytes()), "ABCD-EFGH-IJKL-MNOP");
}

// Over whole cycles of all 256 byte values every letter must come up equally often; taking the
// byte modulo 26 without drawing again would favour A to V.
TEST(AutoPasswordTest, EveryByteValueCycleGivesEachLetterEqually) {
    const RandomByteSource source = CountingBytes();
    std::array<int, 26> counts{};
    for (int i = 0; i < 117; ++i) {  // 117 x 16 letters = 8 cycles of the 234 fair bytes
        const std::string password = MakeAutoPassword(source);
        ExpectShape(password);
        for (char c : password)
            if (c != '-') ++counts[static_cast<size_t>(c - 'A')];
    }
    for (int letter = 0; letter < 26; ++letter) EXPECT_EQ(counts[static_cast<size_t>(letter)], 72) << char('A' + letter);
}

TEST(AutoPasswordTest, SystemSourceSpreadsTheLettersEvenly) {
    constexpr int kPasswords = 2000;
    std::array<int, 26> counts{};
    for (int i = 0; i < kPasswords; ++i)
        for (char c : MakeAutoPassword())
            if (c != '-') ++counts[static_cast<size_t>(c - 'A')];

    const double expected = kPasswords * 16.0 / 26.0;
    double chiSquare = 0;
    for (int count : counts) chiSquare += (count - expected) * (count - expected) / expected;
    // 25 degrees of freedom: a fair source exceeds 80 about once in ten million runs.
    EXPECT_LT(chiSquare, 80.0);
}

}  // namespace
}  // namespace quarvel
