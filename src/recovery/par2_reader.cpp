#include "recovery/par2_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "recovery/recovery_file_io.h"

namespace quarvel::recovery {
namespace {

constexpr size_t kScanWindow = 1 << 20;
constexpr uint64_t kLargestPacket = uint64_t{1} << 32;  // far beyond any slice we use or read

struct Packet {
    Md5 setId{};
    PacketType type{};
    Bytes body;
    uint64_t bodyOffset = 0;
};

// The offset of the next magic at or after from; the file's size when there is none.
uint64_t FindMagic(const InputFile& file, uint64_t from) {
    Bytes window(kScanWindow);
    while (from < file.size()) {
        const size_t got = file.readAt(from, window.data(), window.size());
        if (got < kPacketMagic.size()) break;
        const auto end = window.begin() + static_cast<std::ptrdiff_t>(got);
        const auto hit = std::search(window.begin(), end, kPacketMagic.begin(), kPacketMagic.end());
        if (hit != end) return from + static_cast<uint64_t>(hit - window.begin());
        from += got - (kPacketMagic.size() - 1);
    }
    return file.size();
}

// The packet at offset when its header holds and its MD5 checks.
std::optional<Packet> PacketAt(const InputFile& file, uint64_t offset, uint64_t& length) {
    uint8_t header[kPacketHeaderSize];
    if (file.readAt(offset, header, sizeof header) != sizeof header) return std::nullopt;
    if (std::memcmp(header, kPacketMagic.data(), kPacketMagic.size()) != 0) return std::nullopt;
    length = GetLittleEndian(header + 8, 8);
    if (length < kPacketHeaderSize || length % 4 != 0 || length > kLargestPacket ||
        length > file.size() - offset)
        return std::nullopt;
    Packet packet;
    std::memcpy(packet.setId.data(), header + 32, 16);
    std::memcpy(packet.type.data(), header + 48, 16);
    packet.body.resize(length - kPacketHeaderSize);
    packet.bodyOffset = offset + kPacketHeaderSize;
    if (file.readAt(packet.bodyOffset, packet.body.data(), packet.body.size()) != packet.body.size())
        return std::nullopt;
    Md5Stream hash;
    hash.update(header + 32, 32);
    hash.update(packet.body.data(), packet.body.size());
    if (std::memcmp(hash.finish().data(), header + 16, 16) != 0) return std::nullopt;
    return packet;
}

Md5 Md5At(const uint8_t* p) {
    Md5 value;
    std::memcpy(value.data(), p, 16);
    return value;
}

std::string TextOf(const uint8_t* p, size_t length) {
    std::string text(reinterpret_cast<const char*>(p), length);
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
    return text;
}

void TakeMain(RecoverySet& set, const Bytes& body) {
    if (set.hasMain || body.size() < 12) return;
    const uint64_t count = GetLittleEndian(body.data() + 8, 4);
    if (body.size() < 12 + count * 16) return;
    set.sliceSize = GetLittleEndian(body.data(), 8);
    if (set.sliceSize == 0 || set.sliceSize % 4 != 0) return;
    for (uint64_t i = 0; i < count; ++i) set.fileIds.push_back(Md5At(body.data() + 12 + i * 16));
    set.hasMain = true;
}

void TakeFileDescription(RecoverySet& set, const Bytes& body) {
    if (body.size() < 56) return;
    FileDescription file;
    file.fileId = Md5At(body.data());
    file.fullHash = Md5At(body.data() + 16);
    file.hash16k = Md5At(body.data() + 32);
    file.length = GetLittleEndian(body.data() + 48, 8);
    file.name = TextOf(body.data() + 56, body.size() - 56);
    set.files.emplace(file.fileId, file);
}

void TakeChecksums(RecoverySet& set, const Bytes& body) {
    if (body.size() < 16 || (body.size() - 16) % 20 != 0) return;
    std::vector<SliceChecksum> slices;
    for (size_t at = 16; at < body.size(); at += 20)
        slices.push_back(SliceChecksum{Md5At(body.data() + at), static_cast<uint32_t>(GetLittleEndian(body.data() + at + 16, 4))});
    set.checksums.emplace(Md5At(body.data()), std::move(slices));
}

void Take(RecoverySet& set, const Packet& packet, const std::string& path) {
    if (packet.type == kMainPacket) TakeMain(set, packet.body);
    else if (packet.type == kFileDescriptionPacket) TakeFileDescription(set, packet.body);
    else if (packet.type == kSliceChecksumPacket) TakeChecksums(set, packet.body);
    else if (packet.type == kRecoverySlicePacket && packet.body.size() >= 4)
        set.recoverySlices.emplace(static_cast<uint32_t>(GetLittleEndian(packet.body.data(), 4)),
                                   RecoverySliceSource{path, packet.bodyOffset + 4});
    else if (packet.type == kCreatorPacket && set.creator.empty())
        set.creator = TextOf(packet.body.data(), packet.body.size());
}

// Every good packet of one file, in file order.
std::vector<Packet> PacketsOf(const InputFile& file, bool keepRecoveryData) {
    std::vector<Packet> packets;
    uint64_t offset = FindMagic(file, 0);
    while (offset < file.size()) {
        uint64_t length = 0;
        std::optional<Packet> packet = PacketAt(file, offset, length);
        if (!packet) {
            offset = FindMagic(file, offset + 1);
            continue;
        }
        if (!keepRecoveryData && packet->type == kRecoverySlicePacket) packet->body.resize(4);
        packets.push_back(std::move(*packet));
        offset += length;
    }
    return packets;
}

}  // namespace

bool RecoverySet::complete() const {
    if (!hasMain) return false;
    return std::all_of(fileIds.begin(), fileIds.end(), [this](const Md5& id) {
        const auto checks = checksums.find(id);
        return files.count(id) != 0 && checks != checksums.end() && checks->second.size() == slicesOf(id);
    });
}

uint64_t RecoverySet::slicesOf(const Md5& fileId) const {
    const auto file = files.find(fileId);
    if (file == files.end() || sliceSize == 0) return 0;
    return (file->second.length + sliceSize - 1) / sliceSize;
}

RecoverySet ReadRecoverySet(const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::vector<Packet>>> read;
    std::optional<Md5> chosen;
    for (const std::string& path : paths) {
        const std::optional<InputFile> file = InputFile::Open(path);
        if (!file) continue;
        read.emplace_back(path, PacketsOf(*file, false));
        for (const Packet& packet : read.back().second)
            if (!chosen && packet.type == kMainPacket) chosen = packet.setId;
    }
    RecoverySet set;
    if (!chosen) return set;
    set.setId = *chosen;
    for (const auto& [path, packets] : read)
        for (const Packet& packet : packets)
            if (packet.setId == set.setId) Take(set, packet, path);
    return set;
}

}  // namespace quarvel::recovery
