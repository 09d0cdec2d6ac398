#pragma once
#include <cstdint>
#include <string>

namespace quarvel {

// The CRC-32 of the bytes of a file from startOffset (when above 0) to its end; 0 when the file
// cannot be opened. byteCount is written only when the file was opened; openResult is 0 then,
// else the system's error code. A read error after the open throws std::system_error.
uint32_t FileCrc(const std::string& name, int64_t startOffset, int64_t& byteCount, uint16_t& openResult);
uint32_t FileCrc(const std::string& name, int64_t startOffset);
// The same for an open stream (standard input) from startOffset (its bytes before are read and
// passed over) to its end. A read error throws std::system_error.
uint32_t StreamCrc(int descriptor, int64_t startOffset, int64_t& byteCount);

}  // namespace quarvel
