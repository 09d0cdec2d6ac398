#pragma once
// How files/file_io.h meets the system where Linux and Windows differ: one transfer each.
#include <cstddef>
#include <cstdint>

namespace quarvel {

// One read or write of up to count bytes at position (kFilePosition: the file's own); the
// number moved, 0 at the end of the file, or -1 with errno set.
int64_t ReadOnce(int descriptor, void* data, size_t count, int64_t position);
int64_t WriteOnce(int descriptor, const void* data, size_t count, int64_t position);
// Waits up to milliseconds for a stream (a pipe) to have bytes or its end to read; true when a
// read would not wait, or when that cannot be told (the read then says what there is).
bool WaitForInput(int descriptor, int milliseconds);

}  // namespace quarvel
