#pragma once
#include <cstddef>
#include <cstdint>

namespace quarvel {

// The one way bytes move between memory and an open file, for every job: the loops that go on
// after an interruption or a short transfer, and the test and benchmark seams below, so that a
// fault set up by a test reaches whichever job reads or writes.

// Stands for "at the file's own position, which moves on" where a position is asked for.
constexpr int64_t kFilePosition = -1;

// Reads up to count bytes at position; fewer only at the end of the file. Returns the number
// read, or -1 with errno set when a read fails.
int64_t ReadAt(int descriptor, void* data, size_t count, int64_t position);
// Reads up to count bytes from a stream (a pipe, or a file redirected in) at its own position;
// fewer only at its end. A job asked to stop (common/job_cancel.h) stops waiting for bytes that do
// not come: -1 with errno EINTR then, as a read that failed.
int64_t ReadStream(int descriptor, void* data, size_t count);
// Writes all count bytes at position; false with errno set (ENOSPC when the device takes none)
// when it cannot.
bool WriteAt(int descriptor, const void* data, size_t count, int64_t position);

// The size of the open file when it is a regular file; -1 otherwise, with errno set when the
// file could not be looked at (0 when it is no regular file).
int64_t RegularFileSize(int descriptor);

// Test seams: the nth read (or write) from now fails with the given error, as on a failing or
// full disk; 0 turns it off. Reads may come from a reading thread (common/read_ahead.h).
void FailReadForTesting(int nth, int error);
void FailWriteForTesting(int nth, int error);
// Test seam: watch hears of every read before it is made, with its descriptor and the bytes
// asked for, from whichever thread reads; nullptr turns it off.
using ReadWatch = void (*)(int descriptor, size_t count);
void WatchReadsForTesting(ReadWatch watch);
// Benchmark seam: every read and write takes as long as it would on a device of the given speed
// (bytes per second; 0: as fast as it goes), as a disk read and a USB stick written would.
void PaceForBenchmarks(uint64_t readBytesPerSecond, uint64_t writeBytesPerSecond);

}  // namespace quarvel
