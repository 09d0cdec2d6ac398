#include "protect/password.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(PasswordText, ConvertsCharactersOfTheCodePageBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc 123 ~", "abc 123 ~"},
        {"caf\xC3\xA9", "caf\xE9"},             // é
        {"\xE2\x82\xAC", "\x80"},               // €
        {"\xC5\xB8\xE2\x80\x94", "\x9F\x97"},   // Ÿ and the em dash
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},       // no-break space and ÿ
        {"\xC2\x81\xC2\x9D", "\x81\x9D"},       // two of the five codes the code page leaves free
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(PasswordFromText(text), bytes) << text;
        EXPECT_EQ(PasswordToText(bytes), text) << text;
    }
}

TEST(PasswordText, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    EXPECT_EQ(PasswordFromText(PasswordToText(bytes)), bytes);
}

TEST(PasswordText, RefusesCharactersOutsideTheCodePageAndBrokenText) {
    const std::string refused[] = {
        "ab\xE6\xBC\xA2",        // a CJK character
        "\xC2\x80",              // U+0080: byte 0x80 stands for the euro sign instead
        "\xF0\x9F\x98\x80",      // an emoji
        "ab\xC3",                // cut short
        "\xC3\x28",              // a broken continuation
        "\xC1\xA9",              // an overlong form
        "\xED\xA0\x80",          // a surrogate
        "\xFF",                  // never valid
    };
    for (const std::string& text : refused) EXPECT_EQ(PasswordFromText(text), std::nullopt) << text;
}

}  // namespace
}  // namespace quarvel
