/*
 * Converts the diced-file header between its in-memory record and its 271 bytes on disk, and
 * judges whether given bytes are a sound header. Writing turns a plan into a mark and fields,
 * encodes them and stores them at offset 0. Reading pads what it got to full length and decodes it
 * without judging; the verdict then comes from the raw bytes, since the record does not keep the
 * extension's checksum. Signature and mark choose the layout in both directions, so they must be
 * set before encoding and decoded before the sizes.
 */
#include "format/diced_header.h"

#include <algorithm>

#include "format/crc32.h"
#include "format/job_state.h"

namespace quarvel {

namespace {

// Offsets on disk, not in DicedHeader: changing one makes existing sets unreadable. The signature
// fills 0..2 and the mark 16..17, which leaves byte 3 and bytes 18..26 unassigned.
constexpr size_t kSignatureAt = 0;
constexpr size_t kFileCountAt = 4;
constexpr size_t kTotalSizeAt = 8;
constexpr size_t kTotalCrcAt = 12;
constexpr size_t kFormatMarkAt = 16;
constexpr size_t kHasPasswordAt = 27;
constexpr size_t kPasswordCheckAt = 28;
// A large set's extension, in bytes every small set leaves zero.
constexpr size_t kLargeSizeAt = 32;
constexpr size_t kLargeDiceSizeAt = 40;
// Directly follows the 16 bytes it covers, so ExtensionCrc can take its length as 48 - 32.
constexpr size_t kLargeCheckAt = 48;

// The second character of FormatMark, after 'f'; it alone tells the three kinds of set apart.
constexpr char kSmallMark = '1';
constexpr char kLargeMark = '2';
constexpr char kEncryptedMark = '3';

// Stores the low width bytes, least significant first, whatever the host's byte order: 271 (0x10F)
// in 4 bytes becomes 0F 01 00 00. Higher bytes are dropped without notice.
void PutUint(DicedHeaderBytes& bytes, size_t at, uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The inverse of PutUint, for a width of at most 8. Each byte is widened before its shift, because
// shifting a 32-bit value by 32 or more is undefined.
uint64_t GetUint(const DicedHeaderBytes& bytes, size_t at, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
    return value;
}

uint32_t GetUint32(const DicedHeaderBytes& bytes, size_t at) { return static_cast<uint32_t>(GetUint(bytes, at, 4)); }

// The standard CRC-32 of the extension's 16 bytes.
uint32_t ExtensionCrc(const DicedHeaderBytes& bytes) {
    Crc32 crc;
    crc.update(bytes.data() + kLargeSizeAt, kLargeCheckAt - kLargeSizeAt);
    return crc.value();
}

// Copies at most 271 bytes, so a longer buffer is cut and a short one ends in zeros. With a count
// of 0, data is not touched.
DicedHeaderBytes Padded(const uint8_t* data, size_t count) {
    DicedHeaderBytes bytes{};
    for (size_t i = 0; i < count && i < bytes.size(); ++i) bytes[i] = data[i];
    return bytes;
}

bool HasSignature(const DicedHeader& header) {
    return header.Signature[0] == 'Q' && header.Signature[1] == 'V' && header.Signature[2] == 'L' &&
           static_cast<uint8_t>(header.FormatMark[0]) == 0x66;
}

// What an extension must hold to be believed: a size no small set could have (an encrypted set's
// may be any), and a dice size that cuts it into more than one diced file.
bool ExtensionHolds(const DicedHeaderBytes& bytes, bool encrypted) {
    const uint64_t size = GetUint(bytes, kLargeSizeAt, 8);
    const uint64_t diceSize = GetUint(bytes, kLargeDiceSizeAt, 8);
    // The size rule differs because an encrypted set uses this layout at any size, while an "f2"
    // mark on less than 2 GiB contradicts itself.
    const uint64_t smallest = encrypted ? 0 : static_cast<uint64_t>(kLargeSetSize);
    // The INT64_MAX limit keeps the decoder's cast to int64_t from turning negative. A dice size
    // with its top bit set needs no limit of its own: read unsigned, it exceeds every size allowed
    // here.
    return GetUint32(bytes, kLargeCheckAt) == ExtensionCrc(bytes) && size >= smallest &&
           size <= static_cast<uint64_t>(INT64_MAX) && diceSize >= static_cast<uint64_t>(kSmallestDiceSize) &&
           diceSize < size;
}

// Encryption is tested first, so an encrypted payload of 3 GiB gets '3', not '2'.
char MarkFor(const HeaderPlan& plan) {
    if (plan.Encrypted) return kEncryptedMark;
    return MakesLargeSet(plan.TotalSize) ? kLargeMark : kSmallMark;
}

}  // namespace

DicedHeaderBytes EncodeDicedHeader(const DicedHeader& header) {
    DicedHeaderBytes bytes{};  // bytes the format leaves unassigned are written as zero
    for (size_t i = 0; i < header.Signature.size(); ++i) bytes[kSignatureAt + i] = static_cast<uint8_t>(header.Signature[i]);
    PutUint(bytes, kFileCountAt, static_cast<uint32_t>(header.FileCount), 4);
    PutUint(bytes, kTotalCrcAt, header.TotalCrc, 4);
    for (size_t i = 0; i < header.FormatMark.size(); ++i) bytes[kFormatMarkAt + i] = static_cast<uint8_t>(header.FormatMark[i]);
    bytes[kHasPasswordAt] = header.HasPassword;
    PutUint(bytes, kPasswordCheckAt, header.PasswordCheck, 4);
    if (HasLargeExtension(header)) {
        PutUint(bytes, kTotalSizeAt, 0xFFFFFFFFu, 4);  // no reader can take -1 for a size
        PutUint(bytes, kLargeSizeAt, static_cast<uint64_t>(header.TotalSize), 8);
        PutUint(bytes, kLargeDiceSizeAt, static_cast<uint64_t>(header.DiceSize), 8);
        // Must come after both sizes are in place, since the CRC is taken from the bytes just
        // written.
        PutUint(bytes, kLargeCheckAt, ExtensionCrc(bytes), 4);
    } else {
        PutUint(bytes, kTotalSizeAt, static_cast<uint32_t>(header.TotalSize), 4);
    }
    return bytes;
}

// Accepts anything, including damaged sizes; JudgeDicedHeader decides whether they mean something.
// DiceSize stays 0 for a header without the extension.
DicedHeader DecodeDicedHeader(const uint8_t* data, size_t count) {
    const DicedHeaderBytes bytes = Padded(data, count);
    DicedHeader header;
    for (size_t i = 0; i < header.Signature.size(); ++i) header.Signature[i] = static_cast<char>(bytes[kSignatureAt + i]);
    header.FileCount = static_cast<int32_t>(GetUint32(bytes, kFileCountAt));
    header.TotalCrc = GetUint32(bytes, kTotalCrcAt);
    for (size_t i = 0; i < header.FormatMark.size(); ++i) header.FormatMark[i] = static_cast<char>(bytes[kFormatMarkAt + i]);
    header.HasPassword = bytes[kHasPasswordAt];
    header.PasswordCheck = GetUint32(bytes, kPasswordCheckAt);
    if (HasLargeExtension(header)) {
        header.TotalSize = static_cast<int64_t>(GetUint(bytes, kLargeSizeAt, 8));
        header.DiceSize = static_cast<int64_t>(GetUint(bytes, kLargeDiceSizeAt, 8));
    } else {
        // Sign-extends: stored bytes 00 00 00 80 give -2147483648. RecordedSourceSize undoes this
        // for display.
        header.TotalSize = static_cast<int32_t>(GetUint32(bytes, kTotalSizeAt));
    }
    return header;
}

bool HasSmallSetMark(const DicedHeader& header) { return HasSignature(header) && header.FormatMark[1] == kSmallMark; }

bool IsLargeSet(const DicedHeader& header) { return HasSignature(header) && header.FormatMark[1] == kLargeMark; }

bool IsEncryptedSet(const DicedHeader& header) { return HasSignature(header) && header.FormatMark[1] == kEncryptedMark; }

bool HasLargeExtension(const DicedHeader& header) { return IsLargeSet(header) || IsEncryptedSet(header); }

// The mark outranks the password byte, which is ignored in an encrypted set.
Protection ProtectionOf(const DicedHeader& header) {
    if (IsEncryptedSet(header)) return Protection::Encrypt;
    return header.HasPassword != 0 ? Protection::Scramble : Protection::None;
}

uint64_t RecordedSourceSize(const DicedHeader& header) {
    if (HasLargeExtension(header)) return static_cast<uint64_t>(header.TotalSize);
    // Narrowing to 32 bits before widening drops the sign extension, so -2147483648 comes back as
    // 2147483648.
    return static_cast<uint32_t>(header.TotalSize);
}

// In a large set a payload of 5000000 bytes is checked over its first 1048576, one of 500000 over
// its full length.
uint64_t CheckedPayloadLength(bool largeSet, uint64_t payloadLength) {
    if (!largeSet) return payloadLength;
    return std::min(payloadLength, static_cast<uint64_t>(kLargeSetCheckedPayload));
}

HeaderVerdict JudgeDicedHeader(const uint8_t* data, size_t count) {
    const DicedHeaderBytes bytes = Padded(data, count);
    const DicedHeader header = DecodeDicedHeader(bytes.data(), bytes.size());
    // A small set has no checksum of its own, so signature and mark settle it; Damaged can only
    // come from the other two kinds.
    if (HasSmallSetMark(header)) return HeaderVerdict::DicedFileOne;
    if (!HasLargeExtension(header)) return HeaderVerdict::NotDicedFileOne;
    return ExtensionHolds(bytes, IsEncryptedSet(header)) ? HeaderVerdict::DicedFileOne : HeaderVerdict::Damaged;
}

// Changes header even when the write then fails. TotalCrc is written as the caller left it, and so
// is PasswordCheck unless the set is encrypted, so both must be final before the call.
bool WriteDicedHeader(DiskFile& file, DicedHeader& header, const HeaderPlan& plan) {
    const char mark = MarkFor(plan);
    header.Signature = {'Q', 'V', 'L'};
    header.FileCount = plan.FileCount;
    header.TotalSize = plan.TotalSize;
    // Zero matches what decoding a small header yields, as that layout has no place for the dice
    // size.
    header.DiceSize = mark == kSmallMark ? 0 : plan.DiceSize;
    header.HasPassword = plan.HasPassword && !plan.Encrypted ? 1 : 0;
    header.FormatMark = {'f', mark};
    if (plan.Encrypted) header.PasswordCheck = 0;
    const DicedHeaderBytes bytes = EncodeDicedHeader(header);
    return file.seek(0) && file.write(bytes.data(), bytes.size()) == static_cast<int64_t>(bytes.size());
}

bool WriteDicedHeader(const std::string& path, OpenMode mode, DicedHeader& header, const HeaderPlan& plan) {
    DiskFile file = OpenDiskFile(path, mode);
    return WriteDicedHeader(file, header, plan);
}

HeaderVerdict ExamineDicedHeader(const std::string& path, DicedHeader& header, int* readError) {
    DicedHeaderBytes bytes{};
    DiskFile file = OpenDiskFile(path, OpenMode::OpenRead);
    const int64_t got = file.read(bytes.data(), bytes.size());
    // A failed read counts as no bytes, which decode to an all-zero header and the verdict
    // NotDicedFileOne. Callers who must tell this from a foreign file need readError.
    const size_t count = got > 0 ? static_cast<size_t>(got) : 0;
    header = DecodeDicedHeader(bytes.data(), count);
    // Taken after the read, so that it covers opening and reading alike.
    if (readError != nullptr) *readError = file.error();
    return JudgeDicedHeader(bytes.data(), count);
}

bool ReadDicedHeader(const std::string& path, DicedHeader& header, int* readError) {
    return ExamineDicedHeader(path, header, readError) == HeaderVerdict::DicedFileOne;
}

}  // namespace quarvel
