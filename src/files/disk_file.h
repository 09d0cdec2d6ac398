#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/file_descriptor.h"
#include "files/file_io.h"
#include "common/memory.h"

namespace quarvel {

enum class OpenMode {
    OpenRead,    // an existing regular file, for reading
    OpenWrite,   // an existing regular file, for writing; content and length stay
    OpenCreate,  // create for writing, or cut an existing regular file to length 0
};

// Reasons of our own beside the system's error numbers (errno), for entries that are there but
// must not be used; FileErrorText words both.
constexpr int kErrorIsLink = -2;      // a symbolic link
constexpr int kErrorNotRegular = -3;  // a FIFO, device or socket
// The system's reason, or ours, as a message says it: "No space left on device".
std::string FileErrorText(int error);

// An open file, closed when it goes away. A failed open gives an invalid file on which every
// operation fails quietly; error() keeps the reason of the first failure (open, read, write).
class DiskFile {
public:
    DiskFile() = default;
    explicit DiskFile(int descriptor, int error = 0) : fd_(descriptor), error_(error) {}

    bool valid() const { return fd_.isOpen(); }
    int descriptor() const { return fd_.get(); }
    int error() const { return error_; }
    // Closes the file; 0, or the reason the close failed (some file systems report a failed
    // write only then).
    int close();
    // Hands the descriptor over to the caller, who closes it; the file is invalid afterwards.
    int release() { return fd_.release(); }

    int64_t size() const;               // -1 when invalid
    bool seek(int64_t offset);          // from the start of the file
    int64_t read(void* data, size_t count);         // until count or end of file; -1 on error
    int64_t write(const void* data, size_t count);  // all of it or -1
    // Puts the written bytes on the device (fdatasync); false, with error(), when it cannot.
    bool flush();
    // Starts writing the bytes written so far to the device without waiting, so that a later
    // flush() has less left to wait for.
    void startWriteback();

private:
    void fail(int error);

    FileDescriptor fd_;
    int error_ = 0;
};

// Opens a regular file. It never follows a symbolic link at the last step of the name and never
// waits on a FIFO or a device: such entries are not opened at all (error() says what they are).
DiskFile OpenDiskFile(const std::string& name, OpenMode mode);

// What stands at a path, looked at without following a link. error is 0, or the reason the
// entry could not be looked at (a missing entry is no error).
enum class EntryKind { Missing, Regular, Link, Folder, Other, Unknown };
struct Entry {
    EntryKind kind = EntryKind::Missing;
    int error = 0;
    uint64_t device = 0;  // the volume and the file on it: together, which file this is
    uint64_t inode = 0;
    int64_t size = -1;
    uint32_t permissions = 0;  // of a regular file: the mode bits, as chmod takes them
    int64_t modified = 0;      // the last write, in nanoseconds of the system's own count
    // The reason a job cannot use this entry as a file: 0 for a regular file or a missing one.
    int refusal() const;
};
Entry LookAt(const std::string& path);

// Test seam: the nth flush from now fails with the given error, as on a failing disk; 0 turns it
// off. The count of flushes made since the program started. The seams of reads and writes, and
// the benchmarks' pace, are those of files/file_io.h.
void FailFlushForTesting(int nth, int error);
int FlushCountForTesting();

// The memory of one transfer: owned, reused from one transfer to the next, and holding only
// what the last read delivered.
class TransferBlock {
public:
    uint8_t* data() { return memory_.data(); }
    size_t filled() const { return filled_; }
    void reserve(size_t count);
    void setFilled(size_t count) { filled_ = count; }

private:
    TransferMemory memory_;
    size_t filled_ = 0;
};

// Reads up to count bytes from the file's position into the block; returns the number read, or -1.
int32_t ReadBlock(DiskFile& file, TransferBlock& block, int32_t count);
// Writes what the last ReadBlock delivered, at most count bytes, and empties the block; returns
// the number written, or -1. A short read thus gives a short write, never stale memory.
int32_t WriteBlock(DiskFile& file, TransferBlock& block, int32_t count);

// A regular file, not reached through a link (a folder does not count).
bool FileExists(const std::string& name);
// The size of a regular file opened for reading; -1 when it cannot be opened.
int64_t FileSizeOf(const std::string& name);

}  // namespace quarvel
