#pragma once
#include <array>
#include <cstdint>

namespace quarvel {

// The record at the front of diced file 1, as the program holds it in memory.
// Its 271-byte form on disk is written and read field by field (format/diced_header_io.h).
struct DicedHeader {
    std::array<char, 3> Signature{};
    int32_t FileCount = 0;
    int32_t TotalSize = 0;
    uint32_t TotalCrc = 0;
    std::array<char, 2> FormatMark{};
    uint8_t HasPassword = 0;
    uint32_t PasswordCheck = 0;
};

constexpr int32_t kDicedHeaderSize = 271;

}  // namespace quarvel
