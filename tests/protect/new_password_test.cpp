#include <gtest/gtest.h>

#include "protect/new_password.h"
#include "protect/password.h"

namespace quarvel {
namespace {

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
    if (typed.verdict != NewPasswordVerdict::Chosen) EXPECT_TRUE(chosen.bytes.empty());
}

const std::string kTooShort = "Password must be greater than 2 characters long.";
const std::string kTooLong = "Password must be less than 33 characters long.";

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
