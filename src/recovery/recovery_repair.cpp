#include "recovery/recovery_repair.h"

#include <algorithm>
#include <map>
#include <optional>

#include "common/job_cancel.h"
#include "recovery/galois16.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_matrix.h"
#include "recovery/recovery_rebuild.h"

namespace quarvel::recovery {
namespace {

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

// Moves a damaged file out of the way under the first free "NAME.damaged" name.
void KeepAside(const std::string& path, RepairResult& result) {
    for (int attempt = 1;; ++attempt) {
        const std::string aside = DamagedName(path, attempt);
        if (!RenameIfAbsent(path, aside)) continue;
        result.keptAside.push_back(aside);
        result.steps.push_back(RepairStep{path, aside});
        return;
    }
}

void StopWhenCancelled() {
    if (JobCancelRequested()) throw RecoveryCancelled();
}

// Counts the repair's steps for its progress: the slices read and the files put in place.
class RepairProgress {
public:
    RepairProgress(const RecoveryProgress& report, uint64_t total) : report_(report), total_(total) {}
    void step() {
        if (report_) report_(++done_, total_);
    }

private:
    const RecoveryProgress& report_;
    uint64_t total_;
    uint64_t done_ = 0;
};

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
    if (piece.state == PieceState::Damaged) KeepAside(piece.path, result);
    if (!out.commitIfAbsent()) throw RecoveryError("\"" + piece.path + "\": a file of that name appeared meanwhile");
    result.rebuilt.push_back(piece.path);
    result.steps.push_back(RepairStep{"", piece.path});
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

// Renames the pieces found under other names back to their own; a file in the way is kept aside.
void RenameBack(const SetCheck& check, RepairResult& result) {
    for (const PieceCheck& piece : check.pieces) {
        if (piece.state != PieceState::Renamed) continue;
        StopWhenCancelled();
        if (InputFile::Open(piece.path)) KeepAside(piece.path, result);
        if (!RenameIfAbsent(piece.foundAt, piece.path))
            throw RecoveryError("\"" + piece.path + "\": a file of that name appeared meanwhile");
        result.renamedBack.push_back(piece.path);
        result.steps.push_back(RepairStep{piece.foundAt, piece.path});
    }
}

void RebuildPieces(const RecoverySet& set, const SetCheck& check, size_t memoryCap, const std::vector<uint32_t>& missing,
                   const std::vector<SliceAtHand>& atHand, const std::optional<RecoverySolution>& solution,
                   const RecoveryProgress& report, RepairResult& result) {
    const std::vector<std::pair<size_t, size_t>> groups = Groups(check, set.sliceSize, memoryCap);
    const uint64_t slicesRead = solution ? atHand.size() + solution->exponents.size() : 0;
    RepairProgress progress(report, groups.size() * slicesRead +
                                        static_cast<uint64_t>(std::count_if(check.pieces.begin(), check.pieces.end(), NeedsRebuild)));
    for (const auto& [from, to] : groups) {
        std::vector<Bytes> outputs(to - from, Bytes(set.sliceSize, 0));
        Rebuild(set, atHand, *solution, from, to, outputs, [&progress] { progress.step(); });
        std::map<uint32_t, const Bytes*> rebuilt;
        for (size_t j = from; j < to; ++j) rebuilt.emplace(missing[j], &outputs[j - from]);
        for (const PieceCheck& piece : check.pieces) {
            if (!NeedsRebuild(piece)) continue;
            const auto first = rebuilt.lower_bound(piece.firstSlice);
            if (first == rebuilt.end() || first->first >= piece.firstSlice + piece.slices) continue;  // another group's
            StopWhenCancelled();
            PutPieceInPlace(set, piece, rebuilt, result);
            progress.step();
        }
    }
    // Damaged only by bytes beyond its length: every slice is good, the file is just rewritten.
    for (const PieceCheck& piece : check.pieces)
        if (piece.state == PieceState::Damaged &&
            std::all_of(piece.goodSlices.begin(), piece.goodSlices.end(), [](bool good) { return good; })) {
            StopWhenCancelled();
            PutPieceInPlace(set, piece, {}, result);
            progress.step();
        }
}

}  // namespace

std::string DamagedName(const std::string& path, int attempt) {
    std::string name = path + ".damaged";
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    return name;
}

RepairResult RepairSet(const RecoverySet& set, const SetCheck& check, size_t memoryCap, const RecoveryProgress& progress) {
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
    try {
        RenameBack(check, result);
        RebuildPieces(set, check, memoryCap, missing, atHand, solution, progress, result);
    } catch (const RecoveryCancelled&) {
        UndoRepair(result);
        throw;
    }
    std::sort(result.rebuilt.begin(), result.rebuilt.end());
    std::sort(result.keptAside.begin(), result.keptAside.end());
    result.repaired = true;
    return result;
}

void UndoRepair(const RepairResult& result) {
    for (auto step = result.steps.rbegin(); step != result.steps.rend(); ++step) {
        if (step->from.empty()) {
            RemoveWrittenFile(step->to);
        } else if (!RenameIfAbsent(step->to, step->from)) {
            throw RecoveryError("\"" + step->from + "\": cannot be put back, a file of that name appeared meanwhile; "
                                "it is kept as \"" + step->to + "\"");
        }
    }
}

}  // namespace quarvel::recovery
