#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace quarvel::cli {

// A CRC-32 as the tool prints it: 8 lower-case hexadecimal digits.
inline std::string CrcHex(uint32_t crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(crc));
    return text;
}

}  // namespace quarvel::cli
