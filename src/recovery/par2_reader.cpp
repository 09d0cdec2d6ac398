#include "recovery/par2_reader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <set>

#include "recovery/galois16.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_layout.h"

namespace quarvel::recovery {
namespace {

constexpr size_t kScanWindow = 1 << 20;
constexpr size_t kHashChunk = 1 << 20;
constexpr uint64_t kLongestName = 65536;
constexpr uint32_t kExponentLimit = 65535;  // PAR2's exponents are below the field's order

// The body lengths a packet of each type may have; none (most 0) for a type we do not read. A recovery
// slice's exact length is known only once the set's slice size is, so here it is bounded.
struct BodyBounds {
    uint64_t least = 0, most = 0;
};

BodyBounds BoundsOf(const PacketType& type) {
    constexpr uint64_t files = gf16::kMaxInputSlices;
    if (type == kMainPacket) return {12, 12 + 2 * 16 * files};  // recoverable and other file IDs
    if (type == kFileDescriptionPacket) return {56, 56 + kLongestName};
    if (type == kSliceChecksumPacket) return {16, 16 + 20 * files};
    if (type == kRecoverySlicePacket) return {4 + 4, 4 + kLargestSliceSize};
    if (type == kCreatorPacket) return {0, kLongestName};
    if (type == kDicedSetPacket) return {24, 24};
    return {};
}

struct Packet {
    Md5 setId{};
    PacketType type{};
    Bytes body;  // whole for every type but recovery slices, which keep only their exponent
    uint64_t bodyOffset = 0;
    uint64_t bodyLength = 0;
};

// The file seen through a window of kScanWindow bytes, so that looking for magics and reading
// headers reads each byte about once.
class PacketScanner {
public:
    explicit PacketScanner(const InputFile& file) : file_(file), window_(kScanWindow) {}

    // The offset of the next magic at or after from; the file's size when there is none.
    uint64_t nextMagic(uint64_t from) {
        while (from < file_.size()) {
            if (!holds(from, kPacketMagic.size())) {
                load(from);
                if (filled_ < kPacketMagic.size()) break;  // the file ends (or shrank) here
            }
            const auto begin = window_.begin() + static_cast<std::ptrdiff_t>(from - start_);
            const auto end = window_.begin() + static_cast<std::ptrdiff_t>(filled_);
            const auto hit = std::search(begin, end, kPacketMagic.begin(), kPacketMagic.end());
            if (hit != end) return start_ + static_cast<uint64_t>(hit - window_.begin());
            if (start_ + filled_ >= file_.size()) break;
            from = start_ + filled_ - (kPacketMagic.size() - 1);
        }
        return file_.size();
    }

    // count bytes at offset; false when the file ends before.
    bool read(uint64_t offset, uint8_t* out, size_t count) {
        if (!holds(offset, count)) load(offset);
        if (!holds(offset, count)) return false;
        std::memcpy(out, window_.data() + (offset - start_), count);
        return true;
    }

private:
    bool holds(uint64_t offset, size_t count) const {
        return offset >= start_ && offset - start_ + count <= filled_;
    }
    void load(uint64_t offset) {
        start_ = offset;
        filled_ = file_.readAt(offset, window_.data(), window_.size());
    }

    const InputFile& file_;
    Bytes window_;
    uint64_t start_ = 0;
    size_t filled_ = 0;
};

// Whether a pass looks at packets of this set and type; the others are passed over unread.
using Wanted = std::function<bool(const Md5& setId, const PacketType& type)>;

// The packets of one file that a pass wants, each checked against its MD5 within a budget of
// bytes hashed for packets that turn out bad. Nothing is kept: each is handed on as it is read.
class PacketReader {
public:
    PacketReader(const InputFile& file, Wanted wanted)
        : file_(file), scanner_(file), badBudget_(file.size()), wanted_(std::move(wanted)) {}

    // Hands each good packet wanted to take, in order, until take returns false.
    void each(const std::function<bool(const Packet&)>& take) {
        uint64_t offset = scanner_.nextMagic(0);
        while (offset < file_.size()) {
            uint64_t length = 0;
            if (std::optional<Packet> packet = at(offset, length)) {
                if (!take(*packet)) return;
                offset += length;  // a good packet is never looked into again
            } else {
                offset = scanner_.nextMagic(offset + 1);
            }
        }
    }

private:
    // The packet at offset when its header holds, its length suits its type and its MD5 checks.
    std::optional<Packet> at(uint64_t offset, uint64_t& length) {
        uint8_t header[kPacketHeaderSize];
        if (!scanner_.read(offset, header, sizeof header)) return std::nullopt;
        length = GetLittleEndian(header + 8, 8);
        Packet packet;
        std::memcpy(packet.setId.data(), header + 32, 16);
        std::memcpy(packet.type.data(), header + 48, 16);
        const BodyBounds bounds = BoundsOf(packet.type);
        if (length < kPacketHeaderSize || length % 4 != 0 || length > file_.size() - offset) return std::nullopt;
        packet.bodyOffset = offset + kPacketHeaderSize;
        packet.bodyLength = length - kPacketHeaderSize;
        if (bounds.most == 0 || packet.bodyLength < bounds.least || packet.bodyLength > bounds.most) return std::nullopt;
        if (!wanted_(packet.setId, packet.type)) return std::nullopt;
        if (packet.bodyLength > badBudget_) return std::nullopt;  // past the budget: not looked at
        if (!hashes(packet, header)) {
            badBudget_ -= packet.bodyLength;
            return std::nullopt;
        }
        return packet;
    }

    // Whether the MD5 in header is that of the packet's set ID, type and body; the body is kept
    // (only its first 4 bytes for a recovery slice, whose data is read when it is used).
    bool hashes(Packet& packet, const uint8_t* header) {
        const bool keepAll = packet.type != kRecoverySlicePacket;
        Md5Stream hash;
        hash.update(header + 32, 32);
        Bytes chunk;
        for (uint64_t at = 0; at < packet.bodyLength;) {
            const size_t count = static_cast<size_t>(std::min<uint64_t>(kHashChunk, packet.bodyLength - at));
            chunk.resize(count);
            // A small packet comes from the scanner's window: one read for many packets.
            const bool read = count <= kScanWindow / 2 ? scanner_.read(packet.bodyOffset + at, chunk.data(), count)
                                                       : file_.readAt(packet.bodyOffset + at, chunk.data(), count) == count;
            if (!read) return false;
            hash.update(chunk.data(), count);
            if (keepAll || at == 0) packet.body.insert(packet.body.end(), chunk.begin(), chunk.begin() + (keepAll ? count : 4));
            at += count;
        }
        return std::memcmp(hash.finish().data(), header + 16, 16) == 0;
    }

    const InputFile& file_;
    PacketScanner scanner_;
    uint64_t badBudget_;
    Wanted wanted_;
};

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
    if (set.hasMain) return;
    const uint64_t sliceSize = GetLittleEndian(body.data(), 8);
    const uint64_t count = GetLittleEndian(body.data() + 8, 4);
    if (sliceSize == 0 || sliceSize % 4 != 0 || sliceSize > kLargestSliceSize) return;
    if (count > gf16::kMaxInputSlices || body.size() < 12 + count * 16 || (body.size() - 12) % 16 != 0) return;
    std::vector<Md5> ids;
    for (uint64_t i = 0; i < count; ++i) ids.push_back(Md5At(body.data() + 12 + i * 16));
    if (std::set<Md5>(ids.begin(), ids.end()).size() != ids.size()) return;  // a file listed twice
    set.sliceSize = sliceSize;
    set.fileIds = std::move(ids);
    set.hasMain = true;
}

FileDescription DescriptionOf(const Bytes& body) {
    FileDescription file;
    file.fileId = Md5At(body.data());
    file.fullHash = Md5At(body.data() + 16);
    file.hash16k = Md5At(body.data() + 32);
    file.length = GetLittleEndian(body.data() + 48, 8);
    file.name = TextOf(body.data() + 56, body.size() - 56);
    return file;
}

std::optional<std::vector<SliceChecksum>> ChecksumsOf(const Bytes& body) {
    if ((body.size() - 16) % 20 != 0) return std::nullopt;
    std::vector<SliceChecksum> slices;
    for (size_t at = 16; at < body.size(); at += 20)
        slices.push_back(SliceChecksum{Md5At(body.data() + at), static_cast<uint32_t>(GetLittleEndian(body.data() + at + 16, 4))});
    return slices;
}

// Takes the packets of the set whose Main packet is known into it as they are read, once each:
// the first description and checksums of each file the Main packet lists (of any file when it has
// none, for a look at what the data describes), the recovery slices of its slice size. What it
// keeps is bounded by the format's limits, whatever the files hold.
class Taker {
public:
    explicit Taker(RecoverySet& set) : set_(set), listed_(set.fileIds.begin(), set.fileIds.end()) {}

    void take(const Packet& packet, const std::string& path) {
        if (packet.type == kFileDescriptionPacket) description(packet.body);
        else if (packet.type == kSliceChecksumPacket) checksums(packet.body);
        else if (packet.type == kRecoverySlicePacket) slice(packet, path);
        else if (packet.type == kCreatorPacket && set_.creator.empty())
            set_.creator = TextOf(packet.body.data(), packet.body.size());
        else if (packet.type == kDicedSetPacket && !set_.dicedSet)
            set_.dicedSet = ReadDicedSetBody(packet.body);
    }

private:
    bool wanted(const Md5& fileId) const {
        return set_.hasMain ? listed_.count(fileId) != 0 : set_.files.size() < gf16::kMaxInputSlices;
    }

    void description(const Bytes& body) {
        const FileDescription file = DescriptionOf(body);
        // No file of a set can have more slices than the format; the bound also keeps every sum
        // of lengths and slice counts far from wrapping.
        if (file.length > uint64_t{gf16::kMaxInputSlices} * kLargestSliceSize || !wanted(file.fileId)) return;
        set_.files.emplace(file.fileId, file);
    }

    // A set has no more slices than the format in all, so no more checksums are kept.
    void checksums(const Bytes& body) {
        const Md5 fileId = Md5At(body.data());
        if (!wanted(fileId) || set_.checksums.count(fileId) != 0) return;
        std::optional<std::vector<SliceChecksum>> slices = ChecksumsOf(body);
        if (!slices || slices->size() > gf16::kMaxInputSlices - checksumsKept_) return;
        checksumsKept_ += slices->size();
        set_.checksums.emplace(fileId, std::move(*slices));
    }

    void slice(const Packet& packet, const std::string& path) {
        const uint32_t exponent = static_cast<uint32_t>(GetLittleEndian(packet.body.data(), 4));
        if (set_.hasMain && packet.bodyLength - 4 == set_.sliceSize && exponent < kExponentLimit)
            set_.recoverySlices.emplace(exponent, RecoverySliceSource{path, packet.bodyOffset + 4});
    }

    RecoverySet& set_;
    std::set<Md5> listed_;
    uint64_t checksumsKept_ = 0;
};

}  // namespace

bool RecoverySet::complete() const {
    if (!hasMain) return false;
    uint64_t total = 0;
    for (const Md5& id : fileIds) {
        const auto checks = checksums.find(id);
        if (files.count(id) == 0 || checks == checksums.end() || checks->second.size() != slicesOf(id)) return false;
        total += slicesOf(id);
    }
    return total <= gf16::kMaxInputSlices;
}

uint64_t RecoverySet::slicesOf(const Md5& fileId) const {
    const auto file = files.find(fileId);
    if (file == files.end() || sliceSize == 0) return 0;
    return file->second.length / sliceSize + (file->second.length % sliceSize != 0 ? 1 : 0);
}

namespace {

// The set of the first Main packet met, with the first Main packet of that set that holds; only
// Main packets are looked at. nullopt when there is none.
std::optional<RecoverySet> ChooseSet(const std::vector<std::string>& paths) {
    RecoverySet set;
    std::optional<Md5> chosen;
    for (const std::string& path : paths) {
        const std::optional<InputFile> file = InputFile::Open(path);
        if (!file) continue;
        PacketReader(*file, [](const Md5&, const PacketType& type) { return type == kMainPacket; }).each([&](const Packet& packet) {
            if (!chosen) chosen = packet.setId;
            if (packet.setId == *chosen) TakeMain(set, packet.body);
            return !set.hasMain;
        });
        if (set.hasMain) break;
    }
    if (!chosen) return std::nullopt;
    set.setId = *chosen;
    return set;
}

// Two passes: the first finds the set, the second takes its packets and passes over every other
// one unread, so that memory follows the set and not the files.
RecoverySet Read(const std::vector<std::string>& paths, bool withSlices) {
    std::optional<RecoverySet> chosen = ChooseSet(paths);
    if (!chosen) return RecoverySet{};
    RecoverySet& set = *chosen;
    const Md5 setId = set.setId;
    Taker taker(set);
    for (const std::string& path : paths) {
        const std::optional<InputFile> file = InputFile::Open(path);
        if (!file) continue;
        const Wanted wanted = [&](const Md5& id, const PacketType& type) {
            return id == setId && type != kMainPacket && (withSlices || type != kRecoverySlicePacket);
        };
        PacketReader(*file, wanted).each([&](const Packet& packet) {
            taker.take(packet, path);
            return true;
        });
    }
    return std::move(set);
}

}  // namespace

RecoverySet ReadRecoverySet(const std::vector<std::string>& paths) { return Read(paths, true); }

RecoverySet ReadRecoveryDescriptions(const std::vector<std::string>& paths) { return Read(paths, false); }

}  // namespace quarvel::recovery
