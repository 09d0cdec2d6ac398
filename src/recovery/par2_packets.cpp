/*
 * Serializes PAR2 packets into byte vectors and decodes the body of the diced set packet. The body
 * functions append their fields in stored order; MakePacket hashes set ID, type and body and puts
 * the header from HeaderFor in front. Recovery slices go through RecoverySliceHeader instead,
 * which hashes the slice's data but returns only the bytes before it, so a large slice is not
 * copied.
 */
#include "recovery/par2_packets.h"

#include <algorithm>

namespace quarvel::recovery {
namespace {

// The bound of 17 is 16 characters plus the literal's terminator, which is dropped; a longer or
// shorter literal does not compile.
constexpr PacketType TypeOf(const char (&text)[17]) {
    PacketType type{};
    for (size_t i = 0; i < 16; ++i) type[i] = static_cast<uint8_t>(text[i]);
    return type;
}

void PutBytes(Bytes& out, const uint8_t* data, size_t length) { out.insert(out.end(), data, data + length); }

template <size_t N>
void PutArray(Bytes& out, const std::array<uint8_t, N>& data) {
    PutBytes(out, data.data(), N);
}

// Strings are padded with zero bytes to a multiple of 4; they carry no terminator of their own.
void PutPaddedText(Bytes& out, const std::string& text) {
    PutBytes(out, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // Rounds the whole buffer, not the text alone, so what precedes the text must already be a
    // multiple of 4. A 5-byte name after the 56 bytes of a file description gives 61, padded to
    // 64.
    out.resize((out.size() + 3) / 4 * 4, 0);
}

// bodyHash must already hold set ID, type and body, in that order, because finish closes it here.
// The length field counts the header too: a 24-byte body gives 88.
Bytes HeaderFor(const Md5& setId, const PacketType& type, uint64_t bodyLength, Md5Stream& bodyHash) {
    Bytes header;
    header.reserve(kPacketHeaderSize);
    PutArray(header, kPacketMagic);
    PutLittleEndian(header, kPacketHeaderSize + bodyLength, 8);
    const Md5 packetHash = bodyHash.finish();
    PutArray(header, packetHash);
    PutArray(header, setId);
    PutArray(header, type);
    return header;
}

}  // namespace

const std::array<uint8_t, 8> kPacketMagic = {'P', 'A', 'R', '2', 0, 'P', 'K', 'T'};
const PacketType kMainPacket = TypeOf("PAR 2.0\0Main\0\0\0\0");
const PacketType kFileDescriptionPacket = TypeOf("PAR 2.0\0FileDesc");
const PacketType kSliceChecksumPacket = TypeOf("PAR 2.0\0IFSC\0\0\0\0");
const PacketType kRecoverySlicePacket = TypeOf("PAR 2.0\0RecvSlic");
const PacketType kCreatorPacket = TypeOf("PAR 2.0\0Creator\0");
const PacketType kDicedSetPacket = TypeOf("Quarvel\0DicedSet");

// Lowest byte first; bits of value above the given number of bytes are dropped.
void PutLittleEndian(Bytes& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Starts at the last byte, the most significant. The caller makes sure that many bytes are
// readable at p, at most 8.
uint64_t GetLittleEndian(const uint8_t* p, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// Byte 15 weighs most, so the comparison runs backwards: an ID ending in 01 sorts before one
// ending in 02, whatever their first bytes.
bool FileIdLess(const Md5& a, const Md5& b) {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

Md5 FileIdOf(const Md5& hash16k, uint64_t length, const std::string& name) {
    Bytes fields;
    PutArray(fields, hash16k);
    PutLittleEndian(fields, length, 8);
    // The name is hashed without the zero padding it gets in the packet body; padding it here
    // would change the ID.
    PutBytes(fields, reinterpret_cast<const uint8_t*>(name.data()), name.size());
    return Md5Of(fields.data(), fields.size());
}

// The IDs are written in the order given, so the caller sorts them first, with FileIdLess. Two
// files make 12 + 2 * 16 = 44 bytes.
Bytes MainBody(uint64_t sliceSize, const std::vector<Md5>& sortedFileIds) {
    Bytes body;
    PutLittleEndian(body, sliceSize, 8);
    PutLittleEndian(body, sortedFileIds.size(), 4);
    for (const Md5& id : sortedFileIds) PutArray(body, id);
    return body;
}

Bytes FileDescriptionBody(const FileDescription& file) {
    Bytes body;
    PutArray(body, file.fileId);
    PutArray(body, file.fullHash);
    PutArray(body, file.hash16k);
    PutLittleEndian(body, file.length, 8);
    PutPaddedText(body, file.name);
    return body;
}

Bytes SliceChecksumBody(const Md5& fileId, const std::vector<SliceChecksum>& slices) {
    Bytes body;
    PutArray(body, fileId);
    // Entries carry no index: a slice's position in the list is its number in the file.
    for (const SliceChecksum& slice : slices) {
        PutArray(body, slice.md5);
        PutLittleEndian(body, slice.crc, 4);
    }
    return body;
}

Bytes CreatorBody(const std::string& text) {
    Bytes body;
    PutPaddedText(body, text);
    return body;
}

namespace {
constexpr uint32_t kDicedSetLayout = 1;
constexpr size_t kDicedSetBodySize = 24;
}  // namespace

// The fields add up to 4 + 4 + 8 + 4 + 4 = 24 bytes, which must stay equal to kDicedSetBodySize or
// ReadDicedSetBody refuses them.
Bytes DicedSetBody(const DicedSetFields& fields) {
    Bytes body;
    PutLittleEndian(body, kDicedSetLayout, 4);
    PutLittleEndian(body, fields.fileCount, 4);
    PutLittleEndian(body, fields.totalSize, 8);
    PutLittleEndian(body, fields.totalCrc, 4);
    PutLittleEndian(body, fields.sealed ? 1 : 0, 4);
    return body;
}

std::optional<DicedSetFields> ReadDicedSetBody(const Bytes& body) {
    // The size is checked before any field is read, which keeps the fixed offsets below inside the
    // body.
    if (body.size() != kDicedSetBodySize || GetLittleEndian(body.data(), 4) != kDicedSetLayout) return std::nullopt;
    DicedSetFields fields;
    fields.fileCount = static_cast<uint32_t>(GetLittleEndian(body.data() + 4, 4));
    fields.totalSize = GetLittleEndian(body.data() + 8, 8);
    fields.totalCrc = static_cast<uint32_t>(GetLittleEndian(body.data() + 16, 4));
    fields.sealed = (GetLittleEndian(body.data() + 20, 4) & 1) != 0;
    return fields;
}

// The body is not padded here, so its length must already be a multiple of 4; PacketReader passes
// over packets of other lengths.
Bytes MakePacket(const Md5& setId, const PacketType& type, const Bytes& body) {
    Md5Stream hash;
    hash.update(setId.data(), setId.size());
    hash.update(type.data(), type.size());
    hash.update(body.data(), body.size());
    Bytes packet = HeaderFor(setId, type, body.size(), hash);
    PutBytes(packet, body.data(), body.size());
    return packet;
}

Bytes RecoverySliceHeader(const Md5& setId, uint32_t exponent, const uint8_t* data, size_t length) {
    Bytes exponentField;
    PutLittleEndian(exponentField, exponent, 4);
    Md5Stream hash;
    hash.update(setId.data(), setId.size());
    hash.update(kRecoverySlicePacket.data(), kRecoverySlicePacket.size());
    hash.update(exponentField.data(), exponentField.size());
    hash.update(data, length);
    // The exponent belongs to the body, so 1000 bytes of data give a body of 1004 and a packet
    // length of 1068. The caller must write exactly the hashed data next, or the MD5 will not
    // match.
    Bytes header = HeaderFor(setId, kRecoverySlicePacket, exponentField.size() + length, hash);
    PutBytes(header, exponentField.data(), exponentField.size());
    return header;
}

DicedSetFields DicedSetFieldsOf(const DicedHeader& header) {
    return DicedSetFields{static_cast<uint32_t>(header.FileCount), RecordedSourceSize(header), header.TotalCrc,
                          header.HasPassword != 0};
}

}  // namespace quarvel::recovery
