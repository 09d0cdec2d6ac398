#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "protect/age_file.h"

// The text of an age v1 header, read and written as strictly as age does: base64 without padding
// and canonical, stanza bodies in full lines of 64 columns and a shorter last one, "\n" alone
// ending a line.
namespace quarvel {

constexpr std::string_view kAgeVersionLine = "age-encryption.org/v1";
constexpr size_t kAgeNonceLength = 16;
constexpr size_t kAgeMacLength = 32;

struct AgeStanza {
    std::vector<std::string> arguments;  // the first is the stanza's kind
    std::vector<uint8_t> body;
};

struct AgeHeaderText {
    std::vector<AgeStanza> stanzas;
    size_t macCovered = 0;  // the header's bytes up to and with "---": what the MAC is over
    std::array<uint8_t, kAgeMacLength> mac{};
    std::array<uint8_t, kAgeNonceLength> nonce{};
    size_t headerLength = 0;  // nonce included
};

// NotAge or Malformed when firstBytes hold no whole well-formed header and nonce.
std::variant<AgeHeaderText, AgeProblem> ParseAgeHeader(std::span<const uint8_t> firstBytes);

std::string EncodeBase64(std::span<const uint8_t> bytes);  // canonical, without padding
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);  // nullopt unless canonical

}  // namespace quarvel
