#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quarvel {

// The reflected CRC-32 table (polynomial EDB88320).
extern const std::array<uint32_t, 256> CrcTable;

// Feeds length bytes into the running value, without the initial value or the final inversion.
// A length of 0 or less changes nothing. Uses the fastest path this processor has.
void UpdateCrc(const uint8_t* buffer, int32_t length, uint32_t& crc);
// The same for buffers of any size.
uint32_t UpdateCrc(uint32_t crc, const uint8_t* buffer, size_t length);

// The CRC-32 of the bytes of a file from startOffset (when above 0) to its end; 0 when the file
// cannot be opened. byteCount is written only when the file was opened; openResult is 0 then,
// else the system's error code. A read error after the open throws std::system_error.
uint32_t FileCrc(const std::string& name, int32_t startOffset, int32_t& byteCount, uint16_t& openResult);
uint32_t FileCrc(const std::string& name, int32_t startOffset);

}  // namespace quarvel
