/*
 * Tests how a typed password is accepted or refused, then how passwords and passphrases are
 * generated. The typed cases come from one table run through ChooseNewPassword. The generators are
 * run with a counting byte source where exact letters or counts are expected, and with the
 * system's source where only shape, distinctness and spread can be checked.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "protect/new_password.h"
#include "protect/password.h"

namespace quarvel {
namespace {

// The verdict decides how bytesOrRefusal is read: the converted bytes for Chosen, the message for
// Refused, nothing for Empty. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct Typed {
    const char* name;
    std::string text;
    NewPasswordVerdict verdict;
    std::string bytesOrRefusal;
};

class NewPasswords : public ::testing::TestWithParam<Typed> {};

// The window and the console choose by this one rule: trimmed, single-byte, none or 3 to 32 bytes
// (counted after conversion, so "é" is one).
TEST_P(NewPasswords, ChosenByOneRule) {
    const Typed& typed = GetParam();
    const NewPassword chosen = ChooseNewPassword(typed.text);
    EXPECT_EQ(chosen.verdict, typed.verdict);
    if (typed.verdict == NewPasswordVerdict::Chosen) EXPECT_EQ(chosen.bytes, typed.bytesOrRefusal);
    if (typed.verdict == NewPasswordVerdict::Refused) EXPECT_EQ(chosen.refusal, typed.bytesOrRefusal);
    // A refused or empty entry must leave no bytes behind that a caller could take for a password.
    if (typed.verdict != NewPasswordVerdict::Chosen) EXPECT_TRUE(chosen.bytes.empty());
}

// Compared word for word with the refusal, so a change of wording has to be made here too.
const std::string kTooShort = "Password must be greater than 2 characters long.";
const std::string kTooLong = "Password must be less than 33 characters long.";

// The cases sit on the edges of the rule: 32 and 33 characters, and six typed characters that trim
// to two. "a\xC3\xA9" is three bytes as typed but two once converted, hence too short. The last
// case has three characters, enough for the length rule, so its refusal must come from the
// character set.
INSTANTIATE_TEST_SUITE_P(
    All, NewPasswords,
    ::testing::Values(Typed{"TrimmedOfBlanksAndControls", " \tabc\r\n", NewPasswordVerdict::Chosen, "abc"},
                      Typed{"InnerBlanksKept", "a b", NewPasswordVerdict::Chosen, "a b"},
                      Typed{"ConvertedToSingleBytes", "caf\xC3\xA9", NewPasswordVerdict::Chosen, "caf\xE9"},
                      Typed{"LongestFits", std::string(32, 'x'), NewPasswordVerdict::Chosen, std::string(32, 'x')},
                      Typed{"NothingTyped", "", NewPasswordVerdict::Empty, ""},
                      Typed{"OnlyBlanks", " \t ", NewPasswordVerdict::Empty, ""},
                      Typed{"TooShortOnceTrimmed", "  ab  ", NewPasswordVerdict::Refused, kTooShort},
                      Typed{"TwoCharactersThreeUtf8Bytes", "a\xC3\xA9", NewPasswordVerdict::Refused, kTooShort},
                      Typed{"TooLong", std::string(33, 'x'), NewPasswordVerdict::Refused, kTooLong},
                      Typed{"OutsideTheCodePage", "\xE2\x82\xAC\xE6\x97\xA5x", NewPasswordVerdict::Refused,
                            kPasswordCharsetMessage}),
    [](const ::testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvel

namespace quarvel {
namespace {

// Bytes 0, 1, 2, ... 255, 0, 1, ... as a random source.
RandomByteSource CountingBytes() {
    // The counter lives in the returned closure, so each call of CountingBytes starts again at 0,
    // while repeated draws from one source go on counting.
    return [next = 0]() mutable { return static_cast<uint8_t>(next++ & 0xFF); };
}

// Four groups of four and three dashes make 19 characters, with the dashes at indexes 4, 9 and 14.
// A failed ASSERT leaves only this helper; the calling test goes on.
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
    // One source serves all 117 calls, so the count runs on from password to password. A fresh
    // source each time would give only A to P.
    const RandomByteSource source = CountingBytes();
    std::array<int, 26> counts{};
    for (int i = 0; i < 117; ++i) {  // 117 x 16 letters = 8 cycles of the 234 fair bytes
        const std::string password = MakeAutoPassword(source);
        ExpectShape(password);
        for (char c : password)
            if (c != '-') ++counts[static_cast<size_t>(c - 'A')];
    }
    // Nine of the 234 fair byte values fall on each letter, and 8 cycles x 9 = 72, which is also
    // 1872 letters / 26.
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
    // Squared deviations are weighed against the expected count of about 1230.8, so a letter that
    // is 100 off adds about 8.1 to the sum.
    for (int count : counts) chiSquare += (count - expected) * (count - expected) / expected;
    // 25 degrees of freedom: a fair source exceeds 80 about once in ten million runs.
    EXPECT_LT(chiSquare, 80.0);
}

// An encrypted set's proposed passphrase: seven groups of four capitals, 28 letters, so at least
// 128 bits (26^28 > 2^131); each one new.
TEST(AutoPassphraseTest, SevenGroupsOfFourCapitalsWorthMoreThan128Bits) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const SecretBytes passphrase = MakeAutoPassphrase();
        const std::string text(passphrase.view());
        // 28 letters and the 6 dashes between the groups make 34.
        ASSERT_EQ(text.size(), 34u) << text;
        int letters = 0;
        for (size_t k = 0; k < text.size(); ++k) {
            if ((k + 1) % 5 == 0) {
                EXPECT_EQ(text[k], '-') << text;
            } else {
                EXPECT_TRUE(text[k] >= 'A' && text[k] <= 'Z') << text;
                ++letters;
            }
        }
        // Uses the letters actually counted: 28 x 4.70 bits is about 131.6.
        EXPECT_GE(letters * std::log2(26.0), 128.0);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

// Bytes 0 to 25 give A to Z, and 26 and 27 start over, hence the closing AB. This pins the wrap
// past Z, which a 16-letter password from the same source never reaches.
TEST(AutoPassphraseTest, LettersFollowTheBytesInOrderAsThePasswordsDo) {
    const SecretBytes passphrase = MakeAutoPassphrase(CountingBytes());
    EXPECT_EQ(passphrase.view(), "ABCD-EFGH-IJKL-MNOP-QRST-UVWX-YZAB");
}

}  // namespace
}  // namespace quarvel
