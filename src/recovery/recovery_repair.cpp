#include "recovery/recovery_repair.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "common/job_cancel.h"
#include "common/memory.h"
#include "common/path_text.h"
#include "files/disk_file.h"
#include "recovery/galois16.h"
#include "recovery/gf16_region.h"
#include "recovery/output_file.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_matrix.h"
#include "recovery/recovery_rebuild.h"

namespace quarvel::recovery {
namespace {

void StopWhenCancelled() {
    if (JobCancelRequested()) throw RecoveryCancelled();
}

std::string CantWrite(const std::string& path, int error) {
    return "Can't write \"" + path + "\": " + FileErrorText(error) + ".";
}

// Counts the repair's steps for its progress: each file put back, each chunk of slices added,
// each file written.
class RepairSteps {
public:
    RepairSteps(const RecoveryProgress& report, uint64_t total) : report_(report), total_(total) {}
    void step() {
        if (report_) report_(++done_, total_);
    }

private:
    const RecoveryProgress& report_;
    uint64_t total_;
    uint64_t done_ = 0;
};

// What a repair does, decided before anything is written: the pieces as they will be once the
// files found elsewhere are back (found ones whole at their names; a damaged one whose file
// leaves as another diced file, missing), where those found files come from, and the slices
// to bring back, the set's diced files' first.
struct RepairPlan {
    std::vector<PieceCheck> pieces;
    std::vector<const PieceCheck*> moves;   // found under another diced name of the set: moved back
    std::vector<const PieceCheck*> copies;  // found under a name not the set's: copied
    std::vector<uint32_t> missing;          // the diced files' slices first, in their order, then the others'
    std::vector<SliceAtHand> atHand;
};

bool NeedsRebuild(const PieceCheck& piece) {
    return piece.member() && (piece.state == PieceState::Missing || piece.state == PieceState::Damaged);
}

// A link, a FIFO, a folder at the name of a diced file to be written is never written through.
void RefuseOddEntries(const SetCheck& check) {
    if (const PieceCheck* blocked = check.blocking()) throw RecoveryError(CantWrite(blocked->path, blocked->oddEntry));
}

uint64_t BytesAt(const RecoverySet& set, const PieceCheck& piece, uint32_t k) {
    return piece.bytesInPlace(k, set.sliceSize, set.files.at(piece.fileId).length);
}

// The paths of the set's own diced files: a file found under one of them is the set's to move.
// A name of the set's form beyond its count ("NAME-50.qvl" in a set of five) is nobody's diced
// file, and is only read.
std::set<std::string> DicedPaths(const SetCheck& check) {
    std::set<std::string> paths;
    for (const PieceCheck& piece : check.pieces)
        if (piece.member()) paths.insert(piece.path);
    return paths;
}

RepairPlan PlanRepair(const RecoverySet& set, const SetCheck& check) {
    RepairPlan plan;
    plan.pieces = check.pieces;
    const std::set<std::string> dicedPaths = DicedPaths(check);
    std::set<std::string> leaving;
    for (const PieceCheck& piece : check.pieces) {
        if (piece.state != PieceState::Renamed) continue;
        const bool underDicedName = dicedPaths.count(piece.foundAt) != 0;
        (underDicedName ? plan.moves : plan.copies).push_back(&piece);
        if (underDicedName) leaving.insert(piece.foundAt);
    }
    std::vector<uint32_t> others;
    for (PieceCheck& piece : plan.pieces) {
        if (piece.state == PieceState::Renamed) piece.state = PieceState::Whole;
        if (piece.state == PieceState::Damaged && leaving.count(piece.path) != 0) {
            piece.state = PieceState::Missing;
            piece.goodSlices.clear();
        }
        if (piece.state == PieceState::Whole) piece.sizeInPlace = set.files.at(piece.fileId).length;
        for (uint32_t k = 0; k < piece.slices; ++k) {
            const bool good = piece.state == PieceState::Whole || (piece.state == PieceState::Damaged && piece.goodSlices[k]);
            if (good) plan.atHand.push_back(SliceAtHand{piece.path, piece.firstSlice + k, k * set.sliceSize, BytesAt(set, piece, k)});
            else (piece.member() ? plan.missing : others).push_back(piece.firstSlice + k);
        }
    }
    plan.missing.insert(plan.missing.end(), others.begin(), others.end());
    return plan;
}

// Moves a damaged file out of the way to a hidden name of ours beside it, one that fits however
// long the diced file's name is (files/partial_file.h).
void KeepAside(const std::string& path, RepairJournal& journal) {
    PartialFile spot(path, NewFileMode(), PartialFile::Kind::DamagedCopy);
    const std::string aside = spot.valid() ? spot.adopt(path) : std::string();
    if (aside.empty()) throw RecoveryError(FileFailure(path, spot.error()));
    journal.keptAside(path, aside);
}

// Whatever regular file lies at path goes aside.
void ClearTheWay(const std::string& path, RepairJournal& journal) {
    if (LookAt(path).kind == EntryKind::Regular) KeepAside(path, journal);
}

void PutInPlace(OutputFile& out, const std::string& path, RepairJournal& journal) {
    ClearTheWay(path, journal);
    if (!out.commitIfAbsent()) throw RecoveryError("\"" + path + "\": a file of that name appeared meanwhile");
    journal.created(path);
}

// A copy of the file found for piece, checked against its MD5 on the way.
void CopyBack(const RecoverySet& set, const PieceCheck& piece, bool sync, RepairJournal& journal) {
    const FileDescription& description = set.files.at(piece.fileId);
    const std::optional<InputFile> source = InputFile::Open(piece.foundAt);
    if (!source || source->size() != description.length) throw RecoveryError("\"" + piece.foundAt + "\": the file changed meanwhile");
    OutputFile out(piece.path, sync);
    Md5Stream hash;
    Bytes block(static_cast<size_t>(std::min<uint64_t>(kPassChunk, description.length)));
    for (uint64_t at = 0; at < description.length;) {
        StopWhenCancelled();
        const size_t count = static_cast<size_t>(std::min<uint64_t>(block.size(), description.length - at));
        if (source->readAt(at, block.data(), count) != count) throw RecoveryError("\"" + piece.foundAt + "\": the file changed meanwhile");
        hash.update(block.data(), count);
        out.write(block.data(), count);
        at += count;
    }
    if (hash.finish() != description.fullHash) throw RecoveryError("\"" + piece.foundAt + "\": the file changed meanwhile");
    PutInPlace(out, piece.path, journal);
}

// Puts the files found under other names back at their own: those under another diced name
// are moved, first all to hidden names of ours so that two swapped files never meet; the others
// are copied, never taken from their own name.
void PutBackFound(const RecoverySet& set, const RepairPlan& plan, bool sync, RepairJournal& journal, RepairResult& result,
                  RepairSteps& steps) {
    std::vector<std::string> parked;
    for (const PieceCheck* piece : plan.moves) {
        StopWhenCancelled();
        PartialFile spot(piece->path, NewFileMode());
        const std::string hidden = spot.valid() ? spot.adopt(piece->foundAt) : std::string();
        if (hidden.empty()) throw RecoveryError(FileFailure(piece->foundAt, spot.error()));
        journal.moved(piece->foundAt, hidden);
        parked.push_back(hidden);
    }
    for (size_t i = 0; i < plan.moves.size(); ++i) {
        const std::string& path = plan.moves[i]->path;
        ClearTheWay(path, journal);
        if (!RenameIfAbsent(parked[i], path)) throw RecoveryError("\"" + path + "\": a file of that name appeared meanwhile");
        journal.moved(parked[i], path);
        result.putBack.push_back(path);
        steps.step();
    }
    for (const PieceCheck* piece : plan.copies) {
        CopyBack(set, *piece, sync, journal);
        result.putBack.push_back(piece->path);
        steps.step();
    }
}

// One rebuilt piece written a slice at a time, the rebuilt ones from the outputs of whichever
// group holds them, the good ones copied from the file in place a chunk at a time; put in place
// once every slice is written and its MD5 checks. A large diced file's missing slices span
// several groups, so the piece is written on as each group comes.
class RebuiltPiece {
public:
    RebuiltPiece(const RecoverySet& set, const PieceCheck& piece, bool sync)
        : set_(set), piece_(piece), description_(set.files.at(piece.fileId)), out_(piece.path, sync) {}

    // Writes on up to the first slice that is neither good in place nor among rebuilt; true once
    // the piece is whole.
    bool writeOn(const std::map<uint32_t, const Bytes*>& rebuilt) {
        StopWhenCancelled();
        for (; next_ < piece_.slices; ++next_) {
            const uint64_t offset = next_ * set_.sliceSize;
            const uint64_t length = std::min(set_.sliceSize, description_.length - offset);
            if (const auto found = rebuilt.find(piece_.firstSlice + next_); found != rebuilt.end())
                put(found->second->data(), static_cast<size_t>(length));
            else if (isGood(next_)) copyFromPlace(offset, length);
            else return false;
        }
        return true;
    }

    void putInPlace(RepairJournal& journal, RepairResult& result) {
        if (hash_.finish() != description_.fullHash)
            throw RecoveryError("\"" + piece_.path + "\": the rebuilt file does not match its recovery data");
        old_.reset();  // closed before it is moved aside
        PutInPlace(out_, piece_.path, journal);
        result.rebuilt.push_back(piece_.path);
    }

private:
    bool isGood(uint32_t k) const { return piece_.state == PieceState::Damaged && piece_.goodSlices[k]; }

    void put(const uint8_t* data, size_t count) {
        hash_.update(data, count);
        out_.write(data, count);
    }

    void copyFromPlace(uint64_t offset, uint64_t length) {
        if (!old_ && !(old_ = InputFile::Open(piece_.path))) throw RecoveryError("\"" + piece_.path + "\": no such file");
        block_.resize(static_cast<size_t>(std::min<uint64_t>(kPassChunk, set_.sliceSize)));
        const uint64_t inPlace = BytesAt(set_, piece_, next_);
        for (uint64_t at = 0; at < length;) {
            const size_t count = static_cast<size_t>(std::min<uint64_t>(block_.size(), length - at));
            const size_t fromFile = at >= inPlace ? 0 : static_cast<size_t>(std::min<uint64_t>(count, inPlace - at));
            if (old_->readAt(offset + at, block_.data(), fromFile) != fromFile)
                throw RecoveryError("\"" + piece_.path + "\": the file is shorter than before");
            std::fill(block_.begin() + static_cast<std::ptrdiff_t>(fromFile), block_.begin() + static_cast<std::ptrdiff_t>(count), 0);
            put(block_.data(), count);
            at += count;
        }
    }

    const RecoverySet& set_;
    const PieceCheck& piece_;
    const FileDescription& description_;
    OutputFile out_;
    Md5Stream hash_;
    std::optional<InputFile> old_;
    Bytes block_;
    uint32_t next_ = 0;
};

// The diced files' missing slices in groups of fit, in order.
std::vector<std::pair<size_t, size_t>> Groups(const std::vector<PieceCheck>& pieces, size_t fit) {
    size_t missing = 0;
    for (const PieceCheck& piece : pieces) {
        if (!NeedsRebuild(piece)) continue;
        missing += piece.state == PieceState::Missing
                       ? piece.slices
                       : static_cast<size_t>(std::count(piece.goodSlices.begin(), piece.goodSlices.end(), false));
    }
    std::vector<std::pair<size_t, size_t>> groups;
    for (size_t start = 0; start < missing; start += fit) groups.emplace_back(start, std::min(missing, start + fit));
    return groups;
}

// The recovery slices that bring back the missing ones (no more than there are recovery
// slices); nullopt, with shortBySlices, when no choice of them will do.
std::optional<RecoverySolution> Solve(const RecoverySet& set, const std::vector<uint32_t>& missing, RepairResult& result) {
    std::vector<uint16_t> constants;
    for (uint32_t slice : missing) constants.push_back(gf16::InputConstant(slice));
    std::vector<uint32_t> exponents;
    for (const auto& entry : set.recoverySlices) exponents.push_back(entry.first);
    std::optional<RecoverySolution> solution = SolveForMissing(constants, exponents);
    if (!solution) result.shortBySlices = 1;  // every choice of the slices at hand is singular: at least one more
    return solution;
}

// Each piece is written on as the groups bring its slices, in the order of the missing slices;
// a piece whose slices are all good in place (damaged only by bytes beyond its length) is
// just rewritten.
void RebuildPieces(const RecoverySet& set, const RepairPlan& plan, const std::vector<std::pair<size_t, size_t>>& groups,
                   const std::optional<RecoverySolution>& solution, bool sync, RepairJournal& journal, RepairResult& result,
                   RepairSteps& steps) {
    std::map<const PieceCheck*, std::unique_ptr<RebuiltPiece>> open;
    auto writeOn = [&](const PieceCheck& piece, const std::map<uint32_t, const Bytes*>& rebuilt) {
        std::unique_ptr<RebuiltPiece>& writer = open[&piece];
        if (!writer) writer = std::make_unique<RebuiltPiece>(set, piece, sync);
        if (!writer->writeOn(rebuilt)) return;
        writer->putInPlace(journal, result);
        open.erase(&piece);
        steps.step();
    };
    for (const auto& [from, to] : groups) {
        ReturnFreedMemory();  // the last group's buffers go before this one's slices come
        std::vector<Bytes> outputs(to - from);  // each zeroed in place: no model slice beside them
        for (Bytes& output : outputs) output.assign(static_cast<size_t>(set.sliceSize), 0);
        Rebuild(set, plan.atHand, *solution, from, to, outputs, [&steps] { steps.step(); });
        std::map<uint32_t, const Bytes*> rebuilt;
        for (size_t j = from; j < to; ++j) rebuilt.emplace(plan.missing[j], &outputs[j - from]);
        for (const PieceCheck& piece : plan.pieces) {
            if (!NeedsRebuild(piece)) continue;
            const auto first = rebuilt.lower_bound(piece.firstSlice);
            if (first == rebuilt.end() || first->first >= piece.firstSlice + piece.slices) continue;  // another group's
            writeOn(piece, rebuilt);
        }
    }
    for (const PieceCheck& piece : plan.pieces)
        if (NeedsRebuild(piece) && piece.state == PieceState::Damaged &&
            std::all_of(piece.goodSlices.begin(), piece.goodSlices.end(), [](bool good) { return good; }))
            writeOn(piece, {});
    if (!open.empty()) throw RecoveryError("\"" + open.begin()->first->path + "\": the rebuilt file was left unfinished");
}

// How many missing slices a group of the rebuild holds within the memory cap: the cap less the
// rebuild's batch, as slices of the set (the matrices and weights as well when the slices leave
// less of kPassOverhead free than they take). Beside its slice, each holds the weight of every
// source in it; beside them all lies the inverted matrix, and before them the solve's matrices.
// Throws when even one slice does not fit, or when the solve would take more steps than a repair
// takes on (MostMissingSlices).
size_t GroupSize(const RecoverySet& set, const RepairPlan& plan, uint64_t memoryCap) {
    const uint64_t missing = plan.missing.size();
    const uint64_t total = plan.atHand.size() + missing;
    if (missing > MostMissingSlices(total, set.sliceSize)) throw RecoveryError(TooManyMissingSlices(missing, total, set.sliceSize));
    const uint64_t kept = MatrixBytes(missing);
    const uint64_t buffers = (kRebuildBatch + 2) * std::min<uint64_t>(kPassChunk, set.sliceSize);
    const uint64_t perSlice = set.sliceSize + 2 * total + kRebuildBatch * sizeof(gf16::RegionFactor);
    const uint64_t least = std::max({kMatricesOfTheSolve * kept, buffers + kept + perSlice, SmallestMemoryCap(set.sliceSize)});
    if (memoryCap < least) throw RecoveryError(MemoryCapTooSmall(memoryCap, least));
    return static_cast<size_t>(std::max<uint64_t>(
        1, std::min((memoryCap - kPassOverhead) / set.sliceSize, (memoryCap - buffers - kept) / perSlice)));
}

}  // namespace

RepairResult RepairSet(const RecoverySet& set, const SetCheck& check, RepairJournal& journal,
                       const RepairSettings& settings) {
    RefuseOddEntries(check);
    // The rebuild holds its group of slices beside its batch: one slice at least.
    if (settings.memoryCap < SmallestMemoryCap(set.sliceSize))
        throw RecoveryError(MemoryCapTooSmall(settings.memoryCap, SmallestMemoryCap(set.sliceSize)));
    RepairResult result;
    const RepairPlan plan = PlanRepair(set, check);
    if (plan.missing.size() > set.recoverySlices.size()) {
        result.shortBySlices = static_cast<uint32_t>(plan.missing.size() - set.recoverySlices.size());
        return result;
    }
    const size_t fit = GroupSize(set, plan, settings.memoryCap);
    std::optional<RecoverySolution> solution;
    if (!plan.missing.empty() && !(solution = Solve(set, plan.missing, result))) return result;

    const auto groups = Groups(plan.pieces, fit);
    const uint64_t rebuilds = static_cast<uint64_t>(std::count_if(plan.pieces.begin(), plan.pieces.end(), NeedsRebuild));
    RepairSteps steps(settings.progress, plan.moves.size() + plan.copies.size() + rebuilds +
                                             (solution ? groups.size() * RebuildSteps(set, plan.atHand.size(), *solution) : 0));
    PutBackFound(set, plan, settings.sync, journal, result, steps);
    RebuildPieces(set, plan, groups, solution, settings.sync, journal, result, steps);
    if (settings.sync) SyncRecoveryFolder(FolderPart(check.dicedBase));
    std::sort(result.rebuilt.begin(), result.rebuilt.end());
    std::sort(result.putBack.begin(), result.putBack.end());
    result.repaired = true;
    return result;
}

}  // namespace quarvel::recovery
