#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/disk_file.h"

namespace quarvel {

// The record at the front of diced file 1, as the program holds it in memory.
// Its 271-byte form on disk is written and read field by field (below).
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

using DicedHeaderBytes = std::array<uint8_t, kDicedHeaderSize>;

DicedHeaderBytes EncodeDicedHeader(const DicedHeader& header);
// Bytes beyond count read as zero.
DicedHeader DecodeDicedHeader(const uint8_t* bytes, size_t count);
// The five-byte test: "QVL" at 0 and "f1" at 16.
bool IsDicedFileOne(const DicedHeader& header);

// The values of the plan on show that the header records.
struct HeaderPlan {
    int32_t FileCount = 0;
    int32_t TotalSize = 0;
    bool HasPassword = false;
};

// Fills the header's own fields from the plan (TotalCrc and PasswordCheck are the caller's)
// and writes the 271 bytes at the start of path. Returns whether all 271 bytes were written.
bool WriteDicedHeader(const std::string& path, OpenMode mode, DicedHeader& header, const HeaderPlan& plan);
// The same into an open file, at its offset 0.
bool WriteDicedHeader(DiskFile& file, DicedHeader& header, const HeaderPlan& plan);
// Reads the header of path into a fresh header and says whether it is a diced file 1.
// A file that cannot be read, or holds fewer than 271 bytes, is read as zeros past its end;
// readError, when given, receives why the file could not be opened or read (0 when it could).
bool ReadDicedHeader(const std::string& path, DicedHeader& header, int* readError = nullptr);

}  // namespace quarvel
