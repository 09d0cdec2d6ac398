#include "recovery/recovery_creator.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <future>

#include "common/job_cancel.h"
#include "common/path_text.h"
#include "dicer/diced_name.h"
#include "protect/crc32.h"
#include "recovery/file_hashes.h"
#include "recovery/galois16.h"
#include "recovery/gf16_region.h"
#include "recovery/par2_packets.h"
#include "recovery/output_file.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_names.h"

namespace quarvel::recovery {

const char* const kCreatorText = "Quarvel 1.0 (PAR2 recovery data for diced sets)";

namespace {

// Bytes of a slice worked on while the recovery slices' pieces stay in the processor's cache.
constexpr size_t kChunk = 16 * 1024;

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
        Bytes head(std::min<uint64_t>(input.file.size(), kHashedPrefixSize));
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
    uint32_t next = 0;
    for (Input& input : inputs) {
        input.firstSlice = next;
        input.slices = static_cast<uint32_t>((input.description.length + plan.sliceSize - 1) / plan.sliceSize);
        next += input.slices;
    }
    if (next > gf16::kMaxInputSlices) throw RecoveryError("too many slices for PAR2 recovery data");
    return inputs;
}

// The file whole into buffer, zero-padded to a whole number of slices (only the padding is
// cleared: the buffer is reused from file to file).
void ReadPadded(const Input& input, uint64_t sliceSize, Bytes& buffer) {
    buffer.resize(input.slices * sliceSize);
    if (input.file.readAt(0, buffer.data(), input.description.length) != input.description.length)
        throw RecoveryError("\"" + input.path + "\": the file changed while it was read");
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(input.description.length), buffer.end(), 0);
}

// The whole-file hash on another thread while this one hashes the slices: MD5 is the slowest
// part of making recovery data, and the two hashes are independent.
void HashInput(Input& input, const Bytes& buffer, uint64_t sliceSize) {
    FileHashes hashes;
    auto whole = std::async(std::launch::async, [&] {
        WholeFileHasher hasher;
        hasher.update(buffer.data(), input.description.length);
        hasher.finish(hashes);
    });
    SliceHasher slices(sliceSize);
    slices.update(buffer.data(), input.slices * sliceSize);  // the buffer holds the padding
    slices.finish(hashes);
    whole.get();
    input.checksums = std::move(hashes.checksums);
    input.description.fullHash = hashes.fullHash;
    input.hashed = true;
}

// recovery[r] ^= constant(slice)^exponent[r] * slice, for every slice of the input, over the
// bytes from..to of each slice.
void AccumulatePart(const Input& input, const Bytes& buffer, uint64_t sliceSize, const std::vector<uint32_t>& exponents,
                    std::vector<Bytes>& recovery, uint64_t from, uint64_t to) {
    std::vector<gf16::RegionFactor> factors;
    for (uint32_t s = 0; s < input.slices; ++s)
        for (uint32_t exponent : exponents)
            factors.push_back(gf16::PrepareFactor(gf16::Power(gf16::InputConstant(input.firstSlice + s), exponent)));
    for (uint64_t at = from; at < to; at += kChunk) {
        if (JobCancelRequested()) return;  // the caller sees the request and drops the slices
        const size_t length = static_cast<size_t>(std::min<uint64_t>(kChunk, to - at));
        for (size_t r = 0; r < exponents.size(); ++r)
            for (uint32_t s = 0; s < input.slices; ++s)
                gf16::MultiplyAdd(factors[s * exponents.size() + r], buffer.data() + s * sliceSize + at,
                                  recovery[r].data() + at, length);
    }
}

// The same over whole slices, in two halves on two threads: two cores share the work.
void Accumulate(const Input& input, const Bytes& buffer, uint64_t sliceSize, const std::vector<uint32_t>& exponents,
                std::vector<Bytes>& recovery) {
    const uint64_t half = sliceSize / 2 / kChunk * kChunk;
    auto first = std::async(std::launch::async,
                            [&] { AccumulatePart(input, buffer, sliceSize, exponents, recovery, 0, half); });
    AccumulatePart(input, buffer, sliceSize, exponents, recovery, half, sliceSize);
    first.get();
}

// Everything but the recovery data: Main, the descriptions and checksums, and the Creator.
struct CriticalPackets {
    Md5 setId{};
    Bytes bytes;
    Bytes creator;
};

CriticalPackets MakeCriticalPackets(const std::vector<Input>& inputs, uint64_t sliceSize) {
    std::vector<Md5> ids;
    for (const Input& input : inputs) ids.push_back(input.description.fileId);
    const Bytes main = MainBody(sliceSize, ids);
    CriticalPackets packets;
    packets.setId = Md5Of(main.data(), main.size());
    packets.bytes = MakePacket(packets.setId, kMainPacket, main);
    for (const Input& input : inputs) {
        const Bytes description = MakePacket(packets.setId, kFileDescriptionPacket, FileDescriptionBody(input.description));
        const Bytes checksums =
            MakePacket(packets.setId, kSliceChecksumPacket, SliceChecksumBody(input.description.fileId, input.checksums));
        packets.bytes.insert(packets.bytes.end(), description.begin(), description.end());
        packets.bytes.insert(packets.bytes.end(), checksums.begin(), checksums.end());
    }
    packets.creator = MakePacket(packets.setId, kCreatorPacket, CreatorBody(kCreatorText));
    return packets;
}

std::string WriteIndex(const RecoveryPlan& plan, const CriticalPackets& packets) {
    const std::string path = RecoveryIndexName(plan.dicedBase);
    OutputFile out(path, plan.sync);
    out.write(packets.bytes.data(), packets.bytes.size());
    out.write(packets.creator.data(), packets.creator.size());
    out.commit();
    return path;
}

// One volume: its recovery slices (exponents first .. first + count - 1, held in recovery from
// index `from`), then the critical packets again, so that any one volume suffices with the set.
std::string WriteVolume(const RecoveryPlan& plan, const CriticalPackets& packets, uint32_t first, uint32_t count,
                        const std::vector<Bytes>& recovery, size_t from) {
    const std::string path = RecoveryVolumeName(plan.dicedBase, first, count, plan.recoverySlices,
                                                std::min(plan.slicesPerVolume, plan.recoverySlices));
    OutputFile out(path, plan.sync);
    for (uint32_t k = 0; k < count; ++k) {
        const Bytes& data = recovery[from + k];
        const Bytes head = RecoverySliceHeader(packets.setId, first + k, data.data(), data.size());
        out.write(head.data(), head.size());
        out.write(data.data(), data.size());
    }
    out.write(packets.bytes.data(), packets.bytes.size());
    out.write(packets.creator.data(), packets.creator.size());
    out.commit();
    return path;
}

// How many recovery slices one pass holds: within the cap, whole volumes where possible.
uint32_t SlicesPerPass(const RecoveryPlan& plan) {
    const uint64_t fit = std::max<uint64_t>(1, plan.memoryCap / plan.sliceSize);
    if (fit >= plan.recoverySlices) return plan.recoverySlices;
    if (fit >= plan.slicesPerVolume) return static_cast<uint32_t>(fit / plan.slicesPerVolume * plan.slicesPerVolume);
    return static_cast<uint32_t>(fit);
}

}  // namespace

RecoveryPlan PlanForDicedSet(const std::string& dicedBase, int32_t count, int64_t diceSize, int32_t worthFiles) {
    RecoveryPlan plan;
    plan.dicedBase = dicedBase;
    for (int32_t k = 1; k <= count; ++k) plan.files.push_back(MakeDicedName(dicedBase, k));
    plan.sliceSize = SliceSizeFor(diceSize);
    plan.recoverySlices = static_cast<uint32_t>(std::max(0, worthFiles)) * kSlicesPerDicedFile;
    return plan;
}

namespace {

// The recovery files written so far, removed unless the whole recovery data was made: a cancel
// leaves none of them behind.
class WrittenFiles {
public:
    WrittenFiles() = default;
    WrittenFiles(const WrittenFiles&) = delete;
    WrittenFiles& operator=(const WrittenFiles&) = delete;
    ~WrittenFiles() {
        if (!kept_)
            for (const std::string& path : paths_) RemoveWrittenFile(path);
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

void StopWhenCancelled() {
    if (JobCancelRequested()) throw RecoveryCancelled();
}

}  // namespace

std::vector<std::string> CreateRecoveryFiles(const RecoveryPlan& plan,
                                             const std::vector<std::optional<FileHashes>>& known) {
    std::vector<Input> inputs = DescribeAll(plan, known);
    const uint32_t perPass = SlicesPerPass(plan);
    WrittenFiles written;
    std::optional<CriticalPackets> packets;
    Bytes buffer, next;
    for (uint32_t first = 0; first < plan.recoverySlices || !packets; first += perPass) {
        const uint32_t count = std::min(perPass, plan.recoverySlices - first);
        std::vector<uint32_t> exponents(count);
        for (uint32_t k = 0; k < count; ++k) exponents[k] = first + k;
        std::vector<Bytes> recovery(count, Bytes(plan.sliceSize, 0));
        if (!inputs.empty()) ReadPadded(inputs.front(), plan.sliceSize, next);
        for (size_t i = 0; i < inputs.size(); ++i) {
            Input& input = inputs[i];
            std::swap(buffer, next);
            // The next file is read while this one is worked on.
            auto reading = std::async(std::launch::async, [&] {
                if (i + 1 < inputs.size()) ReadPadded(inputs[i + 1], plan.sliceSize, next);
            });
            auto gf = std::async(std::launch::async,
                                 [&] { Accumulate(input, buffer, plan.sliceSize, exponents, recovery); });
            if (!input.hashed) HashInput(input, buffer, plan.sliceSize);
            gf.get();
            reading.get();
            StopWhenCancelled();
        }
        if (!packets) {
            packets = MakeCriticalPackets(inputs, plan.sliceSize);
            written.add(WriteIndex(plan, *packets));
        }
        for (uint32_t from = 0; from < count; from += plan.slicesPerVolume)
            written.add(WriteVolume(plan, *packets, first + from, std::min(plan.slicesPerVolume, count - from),
                                    recovery, from));
    }
    StopWhenCancelled();
    if (plan.sync) SyncRecoveryFolder(FolderPart(plan.dicedBase));
    return written.keep();
}

}  // namespace quarvel::recovery
