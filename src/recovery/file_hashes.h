#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/crc32.h"
#include "recovery/md5_hash.h"
#include "recovery/md5_stitched.h"
#include "recovery/par2_packets.h"

// What recovery data says of one file besides its name: its whole-file and 16
// KiB hashes, its length, and the MD5 and CRC-32 of each slice. Taken from the
// file's bytes fed in order, so that a job that writes the file can take them
// on the way instead of reading it again.
namespace quarvel::recovery {

struct FileHashes {
    Md5 fullHash{};
    Md5 hash16k{};
    uint64_t length = 0;
    std::vector<SliceChecksum> checksums;
};

// The whole-file hash and the hash of the first 16 KiB (the same bytes for a
// shorter file).
class WholeFileHasher {
public:
    void update(const uint8_t* data, size_t length);
    // Fills fullHash, hash16k and length of hashes.
    void finish(FileHashes& hashes);

private:
    Md5Stream whole_;
    Md5Stream head_;
    uint64_t length_ = 0;
};

// The MD5 and CRC-32 of each slice of sliceSize bytes, the last one padded with
// zeros.
class SliceHasher {
public:
    explicit SliceHasher(uint64_t sliceSize) : sliceSize_(sliceSize) {}
    void update(const uint8_t* data, size_t length);
    // The zeros the last slice takes to be whole: hashing them costs as much as reading them.
    uint64_t padding() const { return inSlice_ == 0 ? 0 : sliceSize_ - inSlice_; }
    // Fills checksums of hashes; the last slice is left out when it is cut short and padLast
    // is false.
    void finish(FileHashes& hashes, bool padLast = true);

private:
    void closeSlice();
    uint64_t sliceSize_;
    uint64_t inSlice_ = 0;
    Md5Stream md5_;
    Crc32 crc_;
    std::vector<SliceChecksum> checksums_;
};

// All of it in one pass over each piece of the bytes: the whole-file MD5 and the slice's MD5
// advanced together (recovery/md5_stitched.h), the slice's CRC-32 beside them, the 16 KiB hash
// from the first bytes. About the time of one MD5 instead of two.
class FileHasher {
public:
    explicit FileHasher(uint64_t sliceSize) : sliceSize_(sliceSize) {}
    void update(const uint8_t* data, size_t length);
    FileHashes finish();

private:
    void closeSlice();
    uint64_t sliceSize_;
    uint64_t inSlice_ = 0;
    Md5Lane whole_;
    Md5Lane slice_;
    Md5Lane head_;
    Crc32 crc_;
    std::vector<SliceChecksum> checksums_;
};

// All of it, on the calling thread.
FileHashes HashBytes(const uint8_t* data, size_t length, uint64_t sliceSize);

// Test seam: watch hears of the zeros hashed for each padded slice, from whichever thread;
// nullptr turns it off.
using PaddingWatch = void (*)(uint64_t zeros);
void WatchPaddingForTesting(PaddingWatch watch);

}  // namespace quarvel::recovery
