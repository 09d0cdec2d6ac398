#pragma once
#include <cstddef>
#include <cstdint>

namespace quarvel {

// Reads up to length bytes at position, retrying short reads; returns the number read (fewer
// only at the end of the file or on an error), or -1 when the first read already failed.
int64_t ReadAt(int descriptor, uint8_t* buffer, size_t length, int64_t position);
// Writes length bytes at position, retrying short writes; returns whether all were written.
bool WriteAt(int descriptor, const uint8_t* buffer, size_t length, int64_t position);

}  // namespace quarvel
