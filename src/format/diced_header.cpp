#include "format/diced_header.h"

namespace quarvel {

namespace {

constexpr size_t kSignatureAt = 0;
constexpr size_t kFileCountAt = 4;
constexpr size_t kTotalSizeAt = 8;
constexpr size_t kTotalCrcAt = 12;
constexpr size_t kFormatMarkAt = 16;
constexpr size_t kHasPasswordAt = 27;
constexpr size_t kPasswordCheckAt = 28;

void PutUint32(DicedHeaderBytes& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetUint32(const DicedHeaderBytes& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

}  // namespace

DicedHeaderBytes EncodeDicedHeader(const DicedHeader& header) {
    DicedHeaderBytes bytes{};  // bytes the format leaves unassigned are written as zero
    for (size_t i = 0; i < header.Signature.size(); ++i) bytes[kSignatureAt + i] = static_cast<uint8_t>(header.Signature[i]);
    PutUint32(bytes, kFileCountAt, static_cast<uint32_t>(header.FileCount));
    PutUint32(bytes, kTotalSizeAt, static_cast<uint32_t>(header.TotalSize));
    PutUint32(bytes, kTotalCrcAt, header.TotalCrc);
    for (size_t i = 0; i < header.FormatMark.size(); ++i) bytes[kFormatMarkAt + i] = static_cast<uint8_t>(header.FormatMark[i]);
    bytes[kHasPasswordAt] = header.HasPassword;
    PutUint32(bytes, kPasswordCheckAt, header.PasswordCheck);
    return bytes;
}

DicedHeader DecodeDicedHeader(const uint8_t* data, size_t count) {
    DicedHeaderBytes bytes{};
    for (size_t i = 0; i < count && i < bytes.size(); ++i) bytes[i] = data[i];
    DicedHeader header;
    for (size_t i = 0; i < header.Signature.size(); ++i) header.Signature[i] = static_cast<char>(bytes[kSignatureAt + i]);
    header.FileCount = static_cast<int32_t>(GetUint32(bytes, kFileCountAt));
    header.TotalSize = static_cast<int32_t>(GetUint32(bytes, kTotalSizeAt));
    header.TotalCrc = GetUint32(bytes, kTotalCrcAt);
    for (size_t i = 0; i < header.FormatMark.size(); ++i) header.FormatMark[i] = static_cast<char>(bytes[kFormatMarkAt + i]);
    header.HasPassword = bytes[kHasPasswordAt];
    header.PasswordCheck = GetUint32(bytes, kPasswordCheckAt);
    return header;
}

bool IsDicedFileOne(const DicedHeader& header) {
    return header.Signature[0] == 'Q' && header.Signature[1] == 'V' && header.Signature[2] == 'L' &&
           static_cast<uint8_t>(header.FormatMark[0]) == 0x66 && static_cast<uint8_t>(header.FormatMark[1]) == 0x31;
}

bool WriteDicedHeader(DiskFile& file, DicedHeader& header, const HeaderPlan& plan) {
    header.Signature = {'Q', 'V', 'L'};
    header.FileCount = plan.FileCount;
    header.TotalSize = plan.TotalSize;
    header.HasPassword = plan.HasPassword ? 1 : 0;
    header.FormatMark = {'f', '1'};
    const DicedHeaderBytes bytes = EncodeDicedHeader(header);
    return file.seek(0) && file.write(bytes.data(), bytes.size()) == static_cast<int64_t>(bytes.size());
}

bool WriteDicedHeader(const std::string& path, OpenMode mode, DicedHeader& header, const HeaderPlan& plan) {
    DiskFile file = OpenDiskFile(path, mode);
    return WriteDicedHeader(file, header, plan);
}

bool ReadDicedHeader(const std::string& path, DicedHeader& header, int* readError) {
    DicedHeaderBytes bytes{};
    DiskFile file = OpenDiskFile(path, OpenMode::OpenRead);
    int64_t got = file.read(bytes.data(), bytes.size());
    header = DecodeDicedHeader(bytes.data(), got > 0 ? static_cast<size_t>(got) : 0);
    if (readError != nullptr) *readError = file.error();
    return IsDicedFileOne(header);
}

}  // namespace quarvel
