#include "protect/password.h"

#include "common/phrase.h"

#include <array>
#include <cstdint>

namespace quarvel {

bool PasswordLengthFits(const std::string& password) {
    return password.size() >= kShortestPassword && password.size() <= kLongestPassword;
}

const char* const kPasswordCharsetMessage =
    QV_TEXT("Quarvel", "The password may only hold characters of the Western European (Windows-1252) character set.");

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1, the byte being the
// code point. The five codes the code page leaves free stand for the control characters of the
// same number, as Windows itself reads them, so that every byte has a character and back.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharacterOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> ByteOf(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<unsigned char>(character);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == character) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one character starting at text[at] and moves at past it; nothing for a malformed,
// overlong or surrogate sequence or a value beyond U+10FFFF.
std::optional<char32_t> DecodeOne(const std::string& text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    size_t following = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    char32_t value = lead & (0x3Fu >> following);
    for (size_t i = 0; i < following; ++i) {
        if (at >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[at++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return value;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {  // the code page reaches no further than three bytes
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

}  // namespace

std::optional<std::string> PasswordFromText(const std::string& utf8) {
    std::string bytes;
    for (size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> character = DecodeOne(utf8, at);
        if (!character) return std::nullopt;
        const std::optional<unsigned char> byte = ByteOf(*character);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::string PasswordToText(const std::string& bytes) {
    std::string text;
    for (char byte : bytes) AppendUtf8(text, CharacterOf(static_cast<unsigned char>(byte)));
    return text;
}

}  // namespace quarvel
