#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/diced_header.h"
#include "recovery/md5_hash.h"

// The packets of the PAR2 2.0 format (the Parchive project's Parity Volume Set, version 2.0):
// a 64-byte header (magic, length, MD5 of the rest, recovery set ID, type) and a body, all
// little-endian and 4-byte aligned. Built and read field by field.
namespace quarvel::recovery {

using PacketType = std::array<uint8_t, 16>;
using Bytes = std::vector<uint8_t>;

extern const std::array<uint8_t, 8> kPacketMagic;
extern const PacketType kMainPacket, kFileDescriptionPacket, kSliceChecksumPacket, kRecoverySlicePacket,
    kCreatorPacket;
// Our own packet (PAR2 lets a client add types of its own, which other clients pass over): the
// diced set the recovery data was made for, as diced file 1's header gives it.
extern const PacketType kDicedSetPacket;
constexpr size_t kPacketHeaderSize = 64;
constexpr uint64_t kHashedPrefixSize = 16384;  // the "16k" of a file's 16k hash

struct FileDescription {
    Md5 fileId{};
    Md5 fullHash{};
    Md5 hash16k{};
    uint64_t length = 0;
    std::string name;
};

// The body of kDicedSetPacket, 24 bytes: a layout number (1), the number of diced files, the
// source's size (64 bits, room for larger sets), its CRC-32 and flags (bit 0: sealed).
struct DicedSetFields {
    uint32_t fileCount = 0;
    uint64_t totalSize = 0;
    uint32_t totalCrc = 0;
    bool sealed = false;

    bool operator==(const DicedSetFields&) const = default;
};
// The set as diced file 1's header gives it, in the fields of kDicedSetPacket.
DicedSetFields DicedSetFieldsOf(const DicedHeader& header);

struct SliceChecksum {
    Md5 md5{};
    uint32_t crc = 0;
};

// File IDs in the order of the Main packet: as 128-bit numbers stored little-endian.
bool FileIdLess(const Md5& a, const Md5& b);
Md5 FileIdOf(const Md5& hash16k, uint64_t length, const std::string& name);

Bytes MainBody(uint64_t sliceSize, const std::vector<Md5>& sortedFileIds);
Bytes FileDescriptionBody(const FileDescription& file);
Bytes SliceChecksumBody(const Md5& fileId, const std::vector<SliceChecksum>& slices);
Bytes CreatorBody(const std::string& text);
Bytes DicedSetBody(const DicedSetFields& fields);
// nullopt for a body of another layout.
std::optional<DicedSetFields> ReadDicedSetBody(const Bytes& body);

// A whole packet around body.
Bytes MakePacket(const Md5& setId, const PacketType& type, const Bytes& body);
// The first 68 bytes of a Recovery Slice packet (header and exponent); data follows them.
Bytes RecoverySliceHeader(const Md5& setId, uint32_t exponent, const uint8_t* data, size_t length);

void PutLittleEndian(Bytes& out, uint64_t value, int bytes);
uint64_t GetLittleEndian(const uint8_t* p, int bytes);

}  // namespace quarvel::recovery
