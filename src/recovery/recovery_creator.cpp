#include "recovery/recovery_creator.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

#include "common/job_cancel.h"
#include "common/path_text.h"
#include "common/read_ahead.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
#include "recovery/file_hashes.h"
#include "recovery/galois16.h"
#include "recovery/gf16_region.h"
#include "recovery/output_file.h"
#include "recovery/par2_packets.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_matrix.h"
#include "recovery/recovery_names.h"
#include "recovery/second_hand.h"

namespace quarvel::recovery {

const char* const kCreatorText = "Quarvel 1.0 (PAR2 recovery data for diced sets)";

namespace {

// Bytes of a slice worked on while the recovery slices' pieces stay in the processor's cache.
constexpr size_t kCacheChunk = 16 * 1024;

struct Input {
    std::string path;
    InputFile file;
    FileDescription description;
    uint32_t firstSlice = 0;
    uint32_t slices = 0;
    std::vector<SliceChecksum> checksums;
    bool hashed = false;  // description and checksums are complete
};

// The file at path, with its ID from its name, length and first 16 KiB, and its hashes when
// they are known already.
Input Describe(const std::string& path, const std::optional<FileHashes>& known) {
    std::optional<InputFile> file = InputFile::Open(path);
    if (!file) throw RecoveryError("\"" + path + "\": no such file");
    Input input{path, std::move(*file), {}, 0, 0, {}};
    FileDescription& d = input.description;
    d.name = FileNamePart(path);
    d.length = input.file.size();
    if (known) {
        if (known->length != d.length) throw RecoveryError("\"" + path + "\": the file changed after it was written");
        d.hash16k = known->hash16k;
        d.fullHash = known->fullHash;
        input.checksums = known->checksums;
        input.hashed = true;
    } else {
        Bytes head(static_cast<size_t>(std::min<uint64_t>(input.file.size(), kHashedPrefixSize)));
        input.file.readAt(0, head.data(), head.size());
        d.hash16k = Md5Of(head.data(), head.size());
    }
    d.fileId = FileIdOf(d.hash16k, d.length, d.name);
    return input;
}

// The inputs in the order of the Main packet, each with its first slice's index.
std::vector<Input> DescribeAll(const RecoveryPlan& plan, const std::vector<std::optional<FileHashes>>& known) {
    std::vector<Input> inputs;
    for (size_t i = 0; i < plan.files.size(); ++i)
        inputs.push_back(Describe(plan.files[i], i < known.size() ? known[i] : std::nullopt));
    std::sort(inputs.begin(), inputs.end(),
              [](const Input& a, const Input& b) { return FileIdLess(a.description.fileId, b.description.fileId); });
    uint64_t next = 0;
    for (Input& input : inputs) {
        input.firstSlice = static_cast<uint32_t>(next);
        input.slices = static_cast<uint32_t>((input.description.length + plan.sliceSize - 1) / plan.sliceSize);
        next += input.slices;
    }
    if (next > gf16::kMaxInputSlices) throw RecoveryError("too many slices for PAR2 recovery data");
    return inputs;
}

// The diced set the data is made for, from diced file 1's header, when the first file is one.
std::optional<DicedSetFields> DicedSetOf(const std::vector<std::string>& files) {
    DicedHeader header;
    if (files.empty() || !ReadDicedHeader(files.front(), header)) return std::nullopt;
    return DicedSetFieldsOf(header);
}

// The factor of each of the input's slices for each recovery slice, slice by slice.
std::vector<gf16::RegionFactor> FactorsOf(const Input& input, const std::vector<uint32_t>& exponents) {
    std::vector<gf16::RegionFactor> factors;
    for (uint32_t s = 0; s < input.slices; ++s)
        for (uint32_t exponent : exponents)
            factors.push_back(gf16::PrepareFactor(MatrixEntryOfSlice(input.firstSlice + s, exponent)));
    return factors;
}

// The recovery slices [from, to) of a pass, and how to add a file's bytes into them.
struct RecoveryRange {
    const std::vector<gf16::RegionFactor>& factors;  // [slice * exponents + r]
    size_t exponents;
    uint64_t sliceSize;
    std::vector<Bytes>& recovery;
    size_t from, to;

    // recovery[r] ^= factor * bytes, for the length bytes at data that lie at fileOffset of the
    // file: each within its own slice, a cache-sized piece at a time.
    void add(uint64_t fileOffset, const uint8_t* data, size_t length) const {
        for (size_t pos = 0; pos < length;) {
            const uint64_t at = fileOffset + pos;
            const size_t slice = static_cast<size_t>(at / sliceSize);
            const uint64_t inSlice = at % sliceSize;
            const size_t count = static_cast<size_t>(std::min<uint64_t>(length - pos, sliceSize - inSlice));
            for (size_t piece = 0; piece < count; piece += kCacheChunk)
                addPiece(slice, inSlice + piece, data + pos + piece, std::min(kCacheChunk, count - piece));
            pos += count;
        }
    }

    // Words of two bytes: a file of odd length ends with a byte that counts as padded with zero.
    void addPiece(size_t slice, uint64_t inSlice, const uint8_t* src, size_t count) const {
        const size_t even = count & ~size_t{1};
        const uint8_t last[2] = {count % 2 != 0 ? src[count - 1] : uint8_t{0}, 0};
        for (size_t r = from; r < to; ++r) {
            const gf16::RegionFactor& factor = factors[slice * exponents + r];
            uint8_t* dst = recovery[r].data() + inSlice;
            if (even > 0) gf16::MultiplyAdd(factor, src, dst, even);
            if (count % 2 != 0) gf16::MultiplyAdd(factor, last, dst + even, 2);
        }
    }
};

// One chunk of input into the recovery slices, on both hands: each takes half the recovery
// slices (or, when there is only one, half the bytes) and one of the two hashes the input still
// needs.
void AddChunk(SecondHand& hand, const RecoveryRange& all, uint64_t fileOffset, const ReadAhead::Chunk& chunk,
              WholeFileHasher* whole, SliceHasher* slices) {
    const size_t length = chunk.wanted;
    const bool byBytes = all.exponents < 2;
    const size_t halfBytes = length / 2 / 64 * 64;
    const RecoveryRange first{all.factors, all.exponents, all.sliceSize, all.recovery, 0, byBytes ? all.exponents : all.exponents / 2};
    const RecoveryRange second{all.factors, all.exponents, all.sliceSize, all.recovery, byBytes ? 0 : all.exponents / 2, all.exponents};
    OnBothHands(
        hand,
        [&] {
            first.add(fileOffset, chunk.data, byBytes ? halfBytes : length);
            if (slices) slices->update(chunk.data, length);
        },
        [&] {
            if (byBytes) second.add(fileOffset + halfBytes, chunk.data + halfBytes, length - halfBytes);
            else second.add(fileOffset, chunk.data, length);
            if (whole) whole->update(chunk.data, length);
        });
}

// One pass over every input, each byte read once through the ring, added into the recovery
// slices of exponents, and hashed on the way where its hashes are not known yet. Returns early,
// with the slices incomplete, on a cancel request.
void RunPass(std::vector<Input>& inputs, uint64_t sliceSize, const std::vector<uint32_t>& exponents,
             std::vector<Bytes>& recovery, std::span<uint8_t> ring, SecondHand& hand) {
    ReadAhead reading(kPassChunk / 2, ring, 2);
    for (const Input& input : inputs)
        reading.append(ReadSegment{input.description.length, kPassChunk / 2},
                       [&file = input.file, at = uint64_t{0}](uint8_t* data, size_t count) mutable {
                           const size_t got = file.readAt(at, data, count);
                           at += got;
                           return static_cast<int64_t>(got);
                       });
    for (Input& input : inputs) {
        const std::vector<gf16::RegionFactor> factors = FactorsOf(input, exponents);
        const RecoveryRange range{factors, exponents.size(), sliceSize, recovery, 0, exponents.size()};
        std::optional<WholeFileHasher> whole;
        std::optional<SliceHasher> slices;
        if (!input.hashed) {
            whole.emplace();
            slices.emplace(sliceSize);
        }
        for (uint64_t at = 0; at < input.description.length;) {
            if (JobCancelRequested()) return;  // the caller sees the request and drops the slices
            ReadAhead::Chunk chunk;
            if (!reading.next(chunk) || !chunk.whole())
                throw RecoveryError("\"" + input.path + "\": the file changed while it was read");
            AddChunk(hand, range, at, chunk, whole ? &*whole : nullptr, slices ? &*slices : nullptr);
            at += chunk.wanted;
        }
        if (input.hashed) continue;
        FileHashes hashes;
        whole->finish(hashes);
        slices->finish(hashes);
        input.checksums = std::move(hashes.checksums);
        input.description.fullHash = hashes.fullHash;
        input.hashed = true;
    }
}

// Everything but the recovery data: Main, the descriptions and checksums, our diced set, and
// the Creator.
struct CriticalPackets {
    Md5 setId{};
    Bytes bytes;
    Bytes creator;
};

CriticalPackets MakeCriticalPackets(const std::vector<Input>& inputs, uint64_t sliceSize,
                                    const std::optional<DicedSetFields>& dicedSet) {
    std::vector<Md5> ids;
    for (const Input& input : inputs) ids.push_back(input.description.fileId);
    const Bytes main = MainBody(sliceSize, ids);
    CriticalPackets packets;
    packets.setId = Md5Of(main.data(), main.size());
    packets.bytes = MakePacket(packets.setId, kMainPacket, main);
    auto append = [&](const Bytes& packet) { packets.bytes.insert(packets.bytes.end(), packet.begin(), packet.end()); };
    for (const Input& input : inputs) {
        append(MakePacket(packets.setId, kFileDescriptionPacket, FileDescriptionBody(input.description)));
        append(MakePacket(packets.setId, kSliceChecksumPacket, SliceChecksumBody(input.description.fileId, input.checksums)));
    }
    if (dicedSet) append(MakePacket(packets.setId, kDicedSetPacket, DicedSetBody(*dicedSet)));
    packets.creator = MakePacket(packets.setId, kCreatorPacket, CreatorBody(kCreatorText));
    return packets;
}

// The recovery files written so far, removed unless the whole recovery data was made: a cancel
// leaves none of them behind.
class WrittenFiles {
public:
    WrittenFiles() = default;
    WrittenFiles(const WrittenFiles&) = delete;
    WrittenFiles& operator=(const WrittenFiles&) = delete;
    ~WrittenFiles() {
        if (!kept_)
            for (const std::string& path : paths_) RemoveFile(path);
    }
    void add(std::string path) { paths_.push_back(std::move(path)); }
    std::vector<std::string> keep() {
        kept_ = true;
        return paths_;
    }

private:
    std::vector<std::string> paths_;
    bool kept_ = false;
};

// The volume whose first recovery slice is first: slicesPerVolume of them, the last what is left.
uint32_t VolumeSlices(const RecoveryPlan& plan, uint32_t first) {
    return std::min(plan.slicesPerVolume, plan.recoverySlices - first);
}

std::string VolumePath(const RecoveryPlan& plan, uint32_t first) {
    return RecoveryVolumeName(plan.dicedBase, first, VolumeSlices(plan, first), plan.recoverySlices,
                              std::min(plan.slicesPerVolume, plan.recoverySlices));
}

void WriteIndex(const RecoveryPlan& plan, const CriticalPackets& packets, WrittenFiles& written) {
    const std::string path = RecoveryIndexName(plan.dicedBase);
    OutputFile out(path, plan.sync);
    out.write(packets.bytes.data(), packets.bytes.size());
    out.write(packets.creator.data(), packets.creator.size());
    out.commit();
    written.add(path);
}

// The volume files, fed the recovery slices in the order of their exponents: each holds
// slicesPerVolume of them (the last one what is left), then the critical packets again, so that
// any one volume suffices with the set. A volume may take its slices from several passes.
class VolumeWriter {
public:
    VolumeWriter(const RecoveryPlan& plan, const CriticalPackets& packets, WrittenFiles& written)
        : plan_(plan), packets_(packets), written_(written) {}

    void add(uint32_t exponent, const Bytes& data) {
        if (!out_) open(exponent);
        const Bytes head = RecoverySliceHeader(packets_.setId, exponent, data.data(), data.size());
        out_->write(head.data(), head.size());
        out_->write(data.data(), data.size());
        if (--left_ > 0) return;
        out_->write(packets_.bytes.data(), packets_.bytes.size());
        out_->write(packets_.creator.data(), packets_.creator.size());
        out_->commit();
        written_.add(path_);
        out_.reset();
    }

private:
    void open(uint32_t first) {
        left_ = VolumeSlices(plan_, first);
        path_ = VolumePath(plan_, first);
        out_.emplace(path_, plan_.sync);
    }

    const RecoveryPlan& plan_;
    const CriticalPackets& packets_;
    WrittenFiles& written_;
    std::optional<OutputFile> out_;
    std::string path_;
    uint32_t left_ = 0;
};

// How many recovery slices one pass holds: as many as fit the memory cap beside the ring.
uint32_t SlicesPerPass(const RecoveryPlan& plan) {
    if (plan.recoverySlices == 0) return 0;
    if (plan.memoryCap < SmallestMemoryCap(plan.sliceSize)) throw RecoveryError(MemoryCapTooSmall(plan.memoryCap, SmallestMemoryCap(plan.sliceSize)));
    const uint64_t fit = (plan.memoryCap - kPassOverhead) / plan.sliceSize;
    return static_cast<uint32_t>(std::min<uint64_t>(fit, plan.recoverySlices));
}

void StopWhenCancelled() {
    if (JobCancelRequested()) throw RecoveryCancelled();
}

}  // namespace

RecoveryPlan PlanForDicedSet(const std::string& dicedBase, int32_t count, int64_t diceSize, int32_t worthFiles) {
    RecoveryPlan plan;
    plan.dicedBase = dicedBase;
    for (int32_t k = 1; k <= count; ++k) plan.files.push_back(MakeDicedName(dicedBase, k));
    plan.sliceSize = SliceSizeFor(diceSize);
    plan.recoverySlices = static_cast<uint32_t>(std::max(0, worthFiles)) * SlicesPerDicedFile(diceSize);
    plan.slicesPerVolume = SlicesPerDicedFile(diceSize);
    plan.memoryCap = DefaultMemoryCap();
    return plan;
}

std::vector<std::string> RecoveryFilePaths(const RecoveryPlan& plan) {
    std::vector<std::string> paths{RecoveryIndexName(plan.dicedBase)};
    for (uint32_t first = 0; first < plan.recoverySlices; first += plan.slicesPerVolume) paths.push_back(VolumePath(plan, first));
    return paths;
}

std::vector<std::string> CreateRecoveryFiles(const RecoveryPlan& plan,
                                             const std::vector<std::optional<FileHashes>>& known) {
    std::vector<Input> inputs = DescribeAll(plan, known);
    const uint32_t perPass = SlicesPerPass(plan);
    const std::optional<DicedSetFields> dicedSet = DicedSetOf(plan.files);
    WrittenFiles written;
    SecondHand hand;
    Bytes ring(2 * kPassChunk / 2);
    std::optional<CriticalPackets> packets;
    std::optional<VolumeWriter> volumes;
    for (uint32_t first = 0; first < plan.recoverySlices || !packets; first += perPass) {
        const uint32_t count = std::min(perPass, plan.recoverySlices - first);
        std::vector<uint32_t> exponents(count);
        std::iota(exponents.begin(), exponents.end(), first);
        std::vector<Bytes> recovery(count);
        for (Bytes& slice : recovery) slice.assign(static_cast<size_t>(plan.sliceSize), 0);
        RunPass(inputs, plan.sliceSize, exponents, recovery, ring, hand);
        StopWhenCancelled();
        if (!packets) {
            packets = MakeCriticalPackets(inputs, plan.sliceSize, dicedSet);
            WriteIndex(plan, *packets, written);
            volumes.emplace(plan, *packets, written);
        }
        for (uint32_t k = 0; k < count; ++k) volumes->add(first + k, recovery[k]);
    }
    StopWhenCancelled();
    if (plan.sync) SyncRecoveryFolder(FolderPart(plan.dicedBase));
    return written.keep();
}

}  // namespace quarvel::recovery
