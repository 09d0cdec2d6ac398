#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/disk_file.h"

namespace quarvel {

// The record at the front of diced file 1, as the program holds it in memory.
// Its 271-byte form on disk is written and read field by field (below), in one of three kinds:
// a small set ("f1") keeps the size in 32 bits at offset 8; a large set ("f2"), for a source of
// 2 GiB or more, keeps it and the dice size in 64 bits, with a CRC-32 of its own, at 32..51; an
// encrypted set ("f3"), of a source of any size, is laid out as a large set whose payload is one
// age file, and records that file's size and CRC-32 in place of the source's.
struct DicedHeader {
    std::array<char, 3> Signature{};
    int32_t FileCount = 0;
    int64_t TotalSize = 0;  // the payload's size, whichever kind of set records it: the source's but when encrypted
    uint32_t TotalCrc = 0;  // the payload's CRC-32, as TotalSize
    std::array<char, 2> FormatMark{};
    uint8_t HasPassword = 0;
    uint32_t PasswordCheck = 0;
    int64_t DiceSize = 0;  // recorded by large sets only; 0 when the header does not say it
};

// The header's length: diced file 1's payload, sealed or in clear, starts after it.
constexpr int32_t kDicedHeaderSize = 271;
// The first source size that makes a large set: a small set's size field is signed 32-bit.
constexpr int64_t kLargeSetSize = int64_t{1} << 31;
// Whether a source of this size makes a large set, which only a reader that knows the large
// header restores.
constexpr bool MakesLargeSet(int64_t sourceSize) { return sourceSize >= kLargeSetSize; }
// A sealed large set's PasswordCheck covers at most this much of diced file 1's payload.
constexpr int64_t kLargeSetCheckedPayload = 1048576;

// How a set's payload is kept from other eyes, as its header says and a dice plan asks.
enum class Protection {
    None,      // the source's bytes as they are
    Scramble,  // each diced file's payload scrambled with a password, keeping its length ("f1"/"f2", HasPassword)
    Encrypt,   // the whole payload one age file, authenticated ("f3")
};

using DicedHeaderBytes = std::array<uint8_t, kDicedHeaderSize>;

// Writes a large set's layout when FormatMark says "f2", else a small set's, as the record holds it.
DicedHeaderBytes EncodeDicedHeader(const DicedHeader& header);
// Bytes beyond count read as zero.
DicedHeader DecodeDicedHeader(const uint8_t* bytes, size_t count);
// The five-byte test of a small set: "QVL" at 0 and "f1" at 16. A reader that knows only small
// sets uses it alone, and so refuses a large set rather than misreading its size.
bool HasSmallSetMark(const DicedHeader& header);
bool IsLargeSet(const DicedHeader& header);
// Whether the header is an encrypted set's ("f3").
bool IsEncryptedSet(const DicedHeader& header);
// Whether the header records its sizes in the large layout's 64-bit extension: a large set's or an
// encrypted set's.
bool HasLargeExtension(const DicedHeader& header);
// The protection of the set whose header this is.
Protection ProtectionOf(const DicedHeader& header);
// The payload's size as the header records it, for showing and checking: a small set's 32 bits
// read unsigned, as every reader has shown them, a large or encrypted set's 64.
uint64_t RecordedSourceSize(const DicedHeader& header);
// How many bytes of diced file 1's payload (payloadLength of them) PasswordCheck covers: all of
// them in a small set, at most kLargeSetCheckedPayload in a large one, so that trying a password
// reads little however large the diced files are.
uint64_t CheckedPayloadLength(bool largeSet, uint64_t payloadLength);

enum class HeaderVerdict {
    NotDicedFileOne,  // no mark of any kind
    DicedFileOne,     // a small set, or a large or encrypted set whose extension checks out
    Damaged,          // a large or encrypted set's mark with an extension that does not: its sizes mean nothing
};
HeaderVerdict JudgeDicedHeader(const uint8_t* bytes, size_t count);

// The values of the plan on show that the header records.
struct HeaderPlan {
    int32_t FileCount = 0;
    int64_t TotalSize = 0;  // from kLargeSetSize on, the header is a large set's; the age file's size when encrypted
    bool HasPassword = false;  // scrambled
    int64_t DiceSize = 0;  // recorded in a large or encrypted set's header only
    bool Encrypted = false;  // an encrypted set's header, whatever the size
};

// Fills the header's own fields from the plan (TotalCrc and PasswordCheck are the caller's)
// and writes the 271 bytes at the start of path. Returns whether all 271 bytes were written.
bool WriteDicedHeader(const std::string& path, OpenMode mode, DicedHeader& header, const HeaderPlan& plan);
// The same into an open file, at its offset 0.
bool WriteDicedHeader(DiskFile& file, DicedHeader& header, const HeaderPlan& plan);
// Reads the header of path into a fresh header and judges it.
// A file that cannot be read, or holds fewer than 271 bytes, is read as zeros past its end;
// readError, when given, receives why the file could not be opened or read (0 when it could).
HeaderVerdict ExamineDicedHeader(const std::string& path, DicedHeader& header, int* readError = nullptr);
// Whether path is a sound diced file 1 (ExamineDicedHeader's DicedFileOne).
bool ReadDicedHeader(const std::string& path, DicedHeader& header, int* readError = nullptr);

}  // namespace quarvel
