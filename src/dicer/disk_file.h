#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quarvel {

enum class OpenMode {
    OpenRead,    // an existing file, for reading
    OpenWrite,   // an existing file, for writing; content and length stay
    OpenCreate,  // create for writing, or cut an existing file to length 0
};

// An open file, closed when it goes away. A failed open gives an invalid file on which every
// operation fails quietly, as the engines expect; they find such failures in their final checks.
class DiskFile {
public:
    DiskFile() = default;
    explicit DiskFile(int descriptor) : fd_(descriptor) {}
    DiskFile(DiskFile&& other) noexcept;
    DiskFile& operator=(DiskFile&& other) noexcept;
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile();

    bool valid() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    void close();

    int64_t size() const;               // -1 when invalid
    bool seek(int64_t offset);          // from the start of the file
    int64_t read(void* data, size_t count);         // until count or end of file; -1 on error
    int64_t write(const void* data, size_t count);  // all of it or -1

private:
    int fd_ = -1;
};

DiskFile OpenDiskFile(const std::string& name, OpenMode mode);

// The memory of one transfer: owned, reused from one transfer to the next, and holding only
// what the last read delivered.
class TransferBlock {
public:
    uint8_t* data() { return data_.get(); }
    size_t filled() const { return filled_; }
    void reserve(size_t count);
    void setFilled(size_t count) { filled_ = count; }

private:
    std::unique_ptr<uint8_t[]> data_;
    size_t capacity_ = 0;
    size_t filled_ = 0;
};

// Reads up to count bytes from the file's position into the block; returns the number read, or -1.
int32_t ReadBlock(DiskFile& file, TransferBlock& block, int32_t count);
// Writes what the last ReadBlock delivered, at most count bytes, and empties the block; returns
// the number written, or -1. A short read thus gives a short write, never stale memory.
int32_t WriteBlock(DiskFile& file, TransferBlock& block, int32_t count);

// A regular file (a folder does not count).
bool FileExists(const std::string& name);
// The size of a file opened for reading; -1 when it cannot be opened.
int64_t FileSizeOf(const std::string& name);

}  // namespace quarvel
