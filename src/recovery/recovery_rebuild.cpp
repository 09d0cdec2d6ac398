#include "recovery/recovery_rebuild.h"

#include <algorithm>
#include <future>
#include <optional>

#include "common/job_cancel.h"
#include "recovery/galois16.h"
#include "recovery/gf16_region.h"
#include "recovery/recovery_file_io.h"

namespace quarvel::recovery {
namespace {

constexpr size_t kChunk = 16 * 1024;

// The slices at hand of one file, read together, with their weights for every output.
// Up to kBatch slices, their buffers kept from batch to batch.
constexpr size_t kBatch = 16;
struct Batch {
    std::vector<Bytes> slices;
    std::vector<std::vector<gf16::RegionFactor>> factors;  // [slice][output]
    size_t size = 0;

    Bytes& add(uint64_t sliceSize, std::vector<gf16::RegionFactor> weights) {
        if (slices.size() == size) slices.emplace_back(sliceSize);
        factors.resize(size + 1);
        factors[size] = std::move(weights);
        return slices[size++];
    }
};

// outputs[j] ^= sum over the batch of factor * slice, a chunk at a time so that each output's
// chunk stays in the cache while every slice of the batch is added in; two threads take
// alternate chunks.
void AddBatch(Batch& batch, std::vector<Bytes>& outputs, uint64_t sliceSize) {
    auto half = [&](uint64_t firstChunk) {
        for (uint64_t at = firstChunk * kChunk; at < sliceSize; at += 2 * kChunk) {
            const size_t length = static_cast<size_t>(std::min<uint64_t>(kChunk, sliceSize - at));
            for (size_t j = 0; j < outputs.size(); ++j)
                for (size_t s = 0; s < batch.size; ++s)
                    gf16::MultiplyAdd(batch.factors[s][j], batch.slices[s].data() + at, outputs[j].data() + at, length);
        }
    };
    auto other = std::async(std::launch::async, half, 1);
    half(0);
    other.get();
    batch.size = 0;
}

// The weights of a slice at hand with constant c for outputs [from, to):
// sum over r of inverse[j][r] * c^exponent_r.
std::vector<gf16::RegionFactor> WeightsAtHand(const RecoverySolution& solution, uint16_t constant, size_t from, size_t to) {
    const size_t chosen = solution.exponents.size();
    std::vector<uint16_t> powers(chosen);
    for (size_t r = 0; r < chosen; ++r) powers[r] = gf16::Power(constant, solution.exponents[r]);
    std::vector<gf16::RegionFactor> weights;
    for (size_t j = from; j < to; ++j) {
        uint16_t weight = 0;
        for (size_t r = 0; r < chosen; ++r) weight ^= gf16::Multiply(solution.inverse[j][r], powers[r]);
        weights.push_back(gf16::PrepareFactor(weight));
    }
    return weights;
}

// One more slice read, when no cancel was requested meanwhile.
void ReadNextSlice(const std::string& path, uint64_t offset, uint64_t length, Bytes& slice,
                   const std::function<void()>& sliceRead) {
    if (JobCancelRequested()) throw RecoveryCancelled();
    ReadSlice(path, offset, length, slice);
    if (sliceRead) sliceRead();
}

}  // namespace

void ReadSlice(const std::string& path, uint64_t offset, uint64_t length, Bytes& slice) {
    const std::optional<InputFile> file = InputFile::Open(path);
    if (!file) throw RecoveryError("\"" + path + "\": no such file");
    if (file->readAt(offset, slice.data(), static_cast<size_t>(length)) != length)
        throw RecoveryError("\"" + path + "\": the file is shorter than before");
    std::fill(slice.begin() + static_cast<std::ptrdiff_t>(length), slice.end(), 0);
}

void Rebuild(const RecoverySet& set, const std::vector<SliceAtHand>& atHand, const RecoverySolution& solution,
             size_t from, size_t to, std::vector<Bytes>& outputs, const std::function<void()>& sliceRead) {
    Batch batch;
    for (size_t k = 0; k < atHand.size(); ++k) {
        const SliceAtHand& hand = atHand[k];
        Bytes& slice = batch.add(set.sliceSize, WeightsAtHand(solution, gf16::InputConstant(hand.slice), from, to));
        ReadNextSlice(hand.path, hand.offset, hand.length, slice, sliceRead);
        if (k + 1 == atHand.size() || atHand[k + 1].path != hand.path || batch.size == kBatch)
            AddBatch(batch, outputs, set.sliceSize);
    }
    for (size_t r = 0; r < solution.exponents.size(); ++r) {
        std::vector<gf16::RegionFactor> weights;
        for (size_t j = from; j < to; ++j) weights.push_back(gf16::PrepareFactor(solution.inverse[j][r]));
        const RecoverySliceSource& source = set.recoverySlices.at(solution.exponents[r]);
        ReadNextSlice(source.path, source.offset, set.sliceSize, batch.add(set.sliceSize, std::move(weights)), sliceRead);
        if (batch.size == kBatch || r + 1 == solution.exponents.size()) AddBatch(batch, outputs, set.sliceSize);
    }
}

}  // namespace quarvel::recovery
