#include "recovery/recovery_rebuild.h"

#include <algorithm>
#include <map>
#include <optional>

#include "common/job_cancel.h"
#include "recovery/galois16.h"
#include "recovery/gf16_region.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_layout.h"
#include "recovery/second_hand.h"

namespace quarvel::recovery {
namespace {

// Bytes of an output worked on while its piece stays in the processor's cache.
constexpr size_t kCacheChunk = 16 * 1024;

// A slice that goes into the outputs: where it lies, and its weight for each output.
struct Source {
    std::string path;
    uint64_t offset = 0;
    uint64_t length = 0;  // bytes in the file; the rest of the slice is zeros
    std::vector<uint16_t> weights;
};

std::vector<Source> SourcesOf(const RecoverySet& set, const std::vector<SliceAtHand>& atHand,
                              const RecoverySolution& solution, size_t from, size_t to) {
    std::vector<Source> sources;
    for (const SliceAtHand& hand : atHand)
        sources.push_back(Source{hand.path, hand.offset, hand.length,
                                 solution.weightsAtHand(gf16::InputConstant(hand.slice), from, to)});
    for (size_t r = 0; r < solution.exponents.size(); ++r) {
        std::vector<uint16_t> weights;
        for (size_t j = from; j < to; ++j) weights.push_back(solution.inverse[j][r]);
        const RecoverySliceSource& slice = set.recoverySlices.at(solution.exponents[r]);
        sources.push_back(Source{slice.path, slice.offset, set.sliceSize, std::move(weights)});
    }
    return sources;
}

// The files the sources lie in, each opened once.
class OpenFiles {
public:
    const InputFile& at(const std::string& path) {
        auto found = files_.find(path);
        if (found != files_.end()) return found->second;
        std::optional<InputFile> file = InputFile::Open(path);
        if (!file) throw RecoveryError("\"" + path + "\": no such file");
        return files_.emplace(path, std::move(*file)).first->second;
    }

private:
    std::map<std::string, InputFile> files_;
};

// Bytes [band, band + count) of a source's slice, zeros past its length.
void ReadBand(OpenFiles& files, const Source& source, uint64_t band, size_t count, uint8_t* data) {
    const size_t inFile = band >= source.length ? 0 : static_cast<size_t>(std::min<uint64_t>(count, source.length - band));
    if (inFile > 0 && files.at(source.path).readAt(source.offset + band, data, inFile) != inFile)
        throw RecoveryError("\"" + source.path + "\": the file is shorter than before");
    std::fill(data + inFile, data + count, 0);
}

// outputs[j][band..] ^= factor[s][j] * batch[s], for outputs [first, last): a cache-sized piece
// of each output at a time, while every slice of the batch is added into it.
void AddBand(const std::vector<std::vector<gf16::RegionFactor>>& factors, const std::vector<Bytes>& batch, size_t sources,
             std::vector<Bytes>& outputs, size_t first, size_t last, uint64_t band, size_t from, size_t count) {
    for (size_t at = from; at < from + count; at += kCacheChunk) {
        const size_t length = std::min(kCacheChunk, from + count - at);
        for (size_t j = first; j < last; ++j)
            for (size_t s = 0; s < sources; ++s)
                gf16::MultiplyAdd(factors[s][j], batch[s].data() + at, outputs[j].data() + band + at, length);
    }
}

}  // namespace

uint64_t RebuildSteps(const RecoverySet& set, size_t atHand, const RecoverySolution& solution) {
    const uint64_t sources = atHand + solution.exponents.size();
    const uint64_t chunk = std::min<uint64_t>(kPassChunk, set.sliceSize);
    return (sources + kRebuildBatch - 1) / kRebuildBatch * ((set.sliceSize + chunk - 1) / chunk);
}

void Rebuild(const RecoverySet& set, const std::vector<SliceAtHand>& atHand, const RecoverySolution& solution,
             size_t from, size_t to, std::vector<Bytes>& outputs, const std::function<void()>& step) {
    const std::vector<Source> sources = SourcesOf(set, atHand, solution, from, to);
    const size_t chunk = static_cast<size_t>(std::min<uint64_t>(kPassChunk, set.sliceSize));
    std::vector<Bytes> batch(std::min(kRebuildBatch, sources.size()), Bytes(chunk));
    OpenFiles files;
    SecondHand hand;
    const size_t count = to - from;
    for (size_t first = 0; first < sources.size(); first += kRebuildBatch) {
        const size_t taken = std::min(kRebuildBatch, sources.size() - first);
        std::vector<std::vector<gf16::RegionFactor>> factors(taken);
        for (size_t s = 0; s < taken; ++s)
            for (uint16_t weight : sources[first + s].weights) factors[s].push_back(gf16::PrepareFactor(weight));
        for (uint64_t band = 0; band < set.sliceSize; band += chunk) {
            if (JobCancelRequested()) throw RecoveryCancelled();
            const size_t length = static_cast<size_t>(std::min<uint64_t>(chunk, set.sliceSize - band));
            for (size_t s = 0; s < taken; ++s) ReadBand(files, sources[first + s], band, length, batch[s].data());
            // Half the outputs on each hand; a single output, half its bytes.
            const bool byBytes = count < 2;
            const size_t half = byBytes ? length / 2 / 64 * 64 : 0;
            OnBothHands(
                hand, [&] { AddBand(factors, batch, taken, outputs, 0, byBytes ? count : count / 2, band, 0, byBytes ? half : length); },
                [&] {
                    AddBand(factors, batch, taken, outputs, byBytes ? 0 : count / 2, count, band, byBytes ? half : 0,
                            byBytes ? length - half : length);
                });
            if (step) step();
        }
    }
}

}  // namespace quarvel::recovery
