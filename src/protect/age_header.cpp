/*
 * Turns the first bytes of an age file into stanzas, MAC and nonce, and converts between bytes and
 * unpadded base64. ParseAgeHeader walks the text with one HeaderLines cursor, which it lends to
 * ReadBody for each stanza, so both advance through the same bytes in file order. ReadMac ends the
 * walk by crossing from text to the raw nonce. Nothing here does cryptography: the MAC is only
 * extracted, along with the length it covers.
 */
#include "protect/age_header.h"

#include <algorithm>

namespace quarvel {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kBodyColumns = 64;

// Gives -1 outside the alphabet, so "=" and a carriage return make the decoder refuse the text.
int Base64Value(char c) {
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Lines of the header in turn; each ends at "\n", which is not part of it.
class HeaderLines {
public:
    // Only a view is kept, so the bytes must outlive this object and the lines it hands out.
    explicit HeaderLines(std::span<const uint8_t> bytes) : text_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}
    std::optional<std::string_view> next() {
        const size_t end = text_.find('\n', at_);
        // Text with no closing "\n" is no line, and the cursor stays put.
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        return line;
    }
    size_t offset() const { return at_; }

private:
    std::string_view text_;
    size_t at_ = 0;
};

bool IsArgument(std::string_view text) {
    // Whether char is signed or not, bytes from 0x80 up fall outside this range.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x21 && c <= 0x7e; });
}

std::optional<std::vector<std::string>> SplitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    size_t at = 0;
    while (true) {
        const size_t space = text.find(' ', at);
        const std::string_view argument = text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        // A doubled, leading or trailing space yields an empty argument and is refused here, so a
        // successful result holds at least one.
        if (!IsArgument(argument)) return std::nullopt;
        arguments.emplace_back(argument);
        if (space == std::string_view::npos) return arguments;
        at = space + 1;
    }
}

// The body: full lines of 64 columns up to the first shorter one, which ends it (an empty line
// when the body fills its last line).
std::optional<std::vector<uint8_t>> ReadBody(HeaderLines& lines) {
    std::string text;
    while (true) {
        const auto line = lines.next();
        // A body of 48 bytes encodes to exactly 64 columns, so it needs an empty line after it;
        // without one the next header line would be taken as body.
        if (!line || line->size() > kBodyColumns) return std::nullopt;
        text += *line;
        if (line->size() < kBodyColumns) break;
    }
    return DecodeBase64(text);
}

std::variant<AgeHeaderText, AgeProblem> ReadMac(AgeHeaderText header, std::string_view line, size_t lineStart,
                                                size_t nextLine, std::span<const uint8_t> bytes) {
    if (line.size() < 4 || line[3] != ' ') return AgeProblem::Malformed;
    const auto mac = DecodeBase64(line.substr(4));
    if (!mac || mac->size() != kAgeMacLength) return AgeProblem::Malformed;
    // The nonce is raw bytes right after the MAC line's "\n"; this check keeps the copy below
    // within the input.
    if (bytes.size() < nextLine + kAgeNonceLength) return AgeProblem::Malformed;
    std::copy(mac->begin(), mac->end(), header.mac.begin());
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(nextLine), kAgeNonceLength, header.nonce.begin());
    // Three bytes for "---": the space and the MAC itself stay outside the covered part.
    header.macCovered = lineStart + 3;
    header.headerLength = nextLine + kAgeNonceLength;
    return header;
}

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    std::string text;
    uint32_t bits = 0;
    int held = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[bits >> held & 63];
        }
    }
    // Leftover bits are padded with zeros on the right: the byte 0x41 gives "Q", then its last two
    // bits 01 become 010000, "Q" again.
    if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
    return text;
}

// Canonical: no padding, no length that leaves a lone character, no bits set past the last byte.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        const int value = Base64Value(c);
        if (value < 0) return std::nullopt;
        bits = (bits << 6 | static_cast<uint32_t>(value)) & 0xffffff;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> held));
        }
    }
    // "QQ" decodes to 0x41 with four zero bits over; "QR" would give the same byte but leaves
    // 0001, so it is refused and each byte string has one spelling.
    if ((bits & ((1u << held) - 1)) != 0) return std::nullopt;
    return bytes;
}

std::variant<AgeHeaderText, AgeProblem> ParseAgeHeader(std::span<const uint8_t> firstBytes) {
    HeaderLines lines(firstBytes);
    const auto version = lines.next();
    if (!version || *version != kAgeVersionLine) return AgeProblem::NotAge;
    AgeHeaderText header;
    while (true) {
        // Taken before next() moves the cursor, since ReadMac counts the covered bytes from the
        // line's start.
        const size_t lineStart = lines.offset();
        const auto line = lines.next();
        if (!line) return AgeProblem::Malformed;
        if (line->starts_with("---")) return ReadMac(std::move(header), *line, lineStart, lines.offset(), firstBytes);
        if (!line->starts_with("-> ")) return AgeProblem::Malformed;
        auto arguments = SplitArguments(line->substr(3));
        if (!arguments) return AgeProblem::Malformed;
        auto body = ReadBody(lines);
        if (!body) return AgeProblem::Malformed;
        header.stanzas.push_back({std::move(*arguments), std::move(*body)});
    }
}

}  // namespace quarvel
