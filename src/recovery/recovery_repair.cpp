#include "recovery/recovery_repair.h"

#include <algorithm>
#include <future>
#include <map>
#include <optional>

#include "recovery/galois16.h"
#include "recovery/gf16_region.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_matrix.h"

namespace quarvel::recovery {
namespace {

constexpr size_t kChunk = 16 * 1024;

// Where a slice at hand can be read: a file and the slice's place in it.
struct SliceAtHand {
    std::string path;
    uint32_t slice = 0;  // global index, which gives its constant
    uint64_t offset = 0;
    uint64_t length = 0;  // bytes before the zero padding
};

bool NeedsRebuild(const PieceCheck& piece) {
    return piece.state == PieceState::Missing || piece.state == PieceState::Damaged;
}

// The global indices of the slices that must be rebuilt, and where each other slice lies.
void SortSlices(const RecoverySet& set, const SetCheck& check, std::vector<uint32_t>& missing,
                std::vector<SliceAtHand>& atHand) {
    for (const PieceCheck& piece : check.pieces) {
        const uint64_t length = set.files.at(piece.fileId).length;
        const std::string& source = piece.state == PieceState::Renamed ? piece.foundAt : piece.path;
        for (uint32_t k = 0; k < piece.slices; ++k) {
            const uint64_t offset = k * set.sliceSize;
            const bool good = piece.state == PieceState::Whole || piece.state == PieceState::Renamed ||
                              (piece.state == PieceState::Damaged && piece.goodSlices[k]);
            if (good) atHand.push_back(SliceAtHand{source, piece.firstSlice + k, offset, std::min(set.sliceSize, length - offset)});
            else missing.push_back(piece.firstSlice + k);
        }
    }
}

// length bytes of path from offset into slice, the rest of it zeros.
void ReadSlice(const std::string& path, uint64_t offset, uint64_t length, Bytes& slice) {
    const std::optional<InputFile> file = InputFile::Open(path);
    if (!file) throw RecoveryError("\"" + path + "\": no such file");
    if (file->readAt(offset, slice.data(), static_cast<size_t>(length)) != length)
        throw RecoveryError("\"" + path + "\": the file is shorter than before");
    std::fill(slice.begin() + static_cast<std::ptrdiff_t>(length), slice.end(), 0);
}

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

// Rebuilds the missing slices [from, to) of solution's order into outputs: the slices at hand
// a file at a time, then the chosen recovery slices.
void Rebuild(const RecoverySet& set, const std::vector<SliceAtHand>& atHand, const RecoverySolution& solution,
             size_t from, size_t to, std::vector<Bytes>& outputs) {
    Batch batch;
    for (size_t k = 0; k < atHand.size(); ++k) {
        const SliceAtHand& hand = atHand[k];
        Bytes& slice = batch.add(set.sliceSize, WeightsAtHand(solution, gf16::InputConstant(hand.slice), from, to));
        ReadSlice(hand.path, hand.offset, hand.length, slice);
        if (k + 1 == atHand.size() || atHand[k + 1].path != hand.path || batch.size == kBatch)
            AddBatch(batch, outputs, set.sliceSize);
    }
    for (size_t r = 0; r < solution.exponents.size(); ++r) {
        std::vector<gf16::RegionFactor> weights;
        for (size_t j = from; j < to; ++j) weights.push_back(gf16::PrepareFactor(solution.inverse[j][r]));
        const RecoverySliceSource& source = set.recoverySlices.at(solution.exponents[r]);
        ReadSlice(source.path, source.offset, set.sliceSize, batch.add(set.sliceSize, std::move(weights)));
        if (batch.size == kBatch || r + 1 == solution.exponents.size()) AddBatch(batch, outputs, set.sliceSize);
    }
}

// Moves a damaged file out of the way under the first free "NAME.damaged" name.
std::string KeepAside(const std::string& path) {
    for (int attempt = 1;; ++attempt) {
        const std::string aside = DamagedName(path, attempt);
        if (RenameIfAbsent(path, aside)) return aside;
    }
}

// Writes one rebuilt piece from its rebuilt slices and its good slices in place, and puts it in
// place once its MD5 checks.
void PutPieceInPlace(const RecoverySet& set, const PieceCheck& piece, const std::map<uint32_t, const Bytes*>& rebuilt,
                     RepairResult& result) {
    const FileDescription& description = set.files.at(piece.fileId);
    Bytes content(piece.slices * set.sliceSize);
    for (uint32_t k = 0; k < piece.slices; ++k) {
        const auto found = rebuilt.find(piece.firstSlice + k);
        uint8_t* target = content.data() + k * set.sliceSize;
        if (found != rebuilt.end()) {
            std::copy(found->second->begin(), found->second->end(), target);
            continue;
        }
        Bytes slice(set.sliceSize);
        const uint64_t offset = k * set.sliceSize;
        ReadSlice(piece.path, offset, std::min(set.sliceSize, description.length - offset), slice);
        std::copy(slice.begin(), slice.end(), target);
    }
    content.resize(description.length);
    if (Md5Of(content.data(), content.size()) != description.fullHash)
        throw RecoveryError("\"" + piece.path + "\": the rebuilt file does not match its recovery data");
    OutputFile out(piece.path);
    out.write(content.data(), content.size());
    if (piece.state == PieceState::Damaged) result.keptAside.push_back(KeepAside(piece.path));
    if (!out.commitIfAbsent()) throw RecoveryError("\"" + piece.path + "\": a file of that name appeared meanwhile");
    result.rebuilt.push_back(piece.path);
}

// Groups of missing slices that end with a piece and fit the memory cap (at least one piece).
std::vector<std::pair<size_t, size_t>> Groups(const SetCheck& check, uint64_t sliceSize, size_t memoryCap) {
    std::vector<std::pair<size_t, size_t>> groups;
    const uint64_t fit = std::max<uint64_t>(1, memoryCap / sliceSize);
    size_t start = 0, end = 0;
    for (const PieceCheck& piece : check.pieces) {
        if (!NeedsRebuild(piece)) continue;
        const size_t count = piece.state == PieceState::Missing
                                 ? piece.slices
                                 : static_cast<size_t>(std::count(piece.goodSlices.begin(), piece.goodSlices.end(), false));
        if (end > start && end + count - start > fit) {
            groups.emplace_back(start, end);
            start = end;
        }
        end += count;
    }
    if (end > start) groups.emplace_back(start, end);
    return groups;
}

}  // namespace

std::string DamagedName(const std::string& path, int attempt) {
    std::string name = path + ".damaged";
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    return name;
}

RepairResult RepairSet(const RecoverySet& set, const SetCheck& check, size_t memoryCap) {
    RepairResult result;
    std::vector<uint32_t> missing;
    std::vector<SliceAtHand> atHand;
    SortSlices(set, check, missing, atHand);

    std::optional<RecoverySolution> solution;
    if (!missing.empty()) {
        std::vector<uint16_t> constants;
        for (uint32_t slice : missing) constants.push_back(gf16::InputConstant(slice));
        std::vector<uint32_t> exponents;
        for (const auto& entry : set.recoverySlices) exponents.push_back(entry.first);
        if (missing.size() > exponents.size()) {
            result.shortBySlices = static_cast<uint32_t>(missing.size() - exponents.size());
            return result;
        }
        solution = SolveForMissing(constants, exponents);
        if (!solution) {
            result.shortBySlices = 1;  // every set of the slices at hand is singular: at least one more
            return result;
        }
    }
    for (const PieceCheck& piece : check.pieces) {
        if (piece.state != PieceState::Renamed) continue;
        if (InputFile::Open(piece.path)) result.keptAside.push_back(KeepAside(piece.path));
        if (!RenameIfAbsent(piece.foundAt, piece.path))
            throw RecoveryError("\"" + piece.path + "\": a file of that name appeared meanwhile");
        result.renamedBack.push_back(piece.path);
    }
    for (const auto& [from, to] : Groups(check, set.sliceSize, memoryCap)) {
        std::vector<Bytes> outputs(to - from, Bytes(set.sliceSize, 0));
        Rebuild(set, atHand, *solution, from, to, outputs);
        std::map<uint32_t, const Bytes*> rebuilt;
        for (size_t j = from; j < to; ++j) rebuilt.emplace(missing[j], &outputs[j - from]);
        for (const PieceCheck& piece : check.pieces) {
            if (!NeedsRebuild(piece)) continue;
            const auto first = rebuilt.lower_bound(piece.firstSlice);
            if (first == rebuilt.end() || first->first >= piece.firstSlice + piece.slices) continue;  // another group's
            PutPieceInPlace(set, piece, rebuilt, result);
        }
    }
    // Damaged only by bytes beyond its length: every slice is good, the file is just rewritten.
    for (const PieceCheck& piece : check.pieces)
        if (piece.state == PieceState::Damaged &&
            std::all_of(piece.goodSlices.begin(), piece.goodSlices.end(), [](bool good) { return good; }))
            PutPieceInPlace(set, piece, {}, result);
    std::sort(result.rebuilt.begin(), result.rebuilt.end());
    std::sort(result.keptAside.begin(), result.keptAside.end());
    result.repaired = true;
    return result;
}

}  // namespace quarvel::recovery
