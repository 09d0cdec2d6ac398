#include "recovery/recovery_check.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "common/job_cancel.h"
#include "common/path_text.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "recovery/file_hashes.h"
#include "recovery/md5_of_files.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_layout.h"

namespace quarvel::recovery {
namespace {

// A name that stays in the folder: no separator of either platform, no drive, not "." or "..".
bool StaysInFolder(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

// Feeds the file's first length bytes to each consumer, a chunk at a time.
template <typename... Consumers>
void ReadThrough(const InputFile& file, uint64_t length, Consumers&... consumers) {
    Bytes block(static_cast<size_t>(std::min<uint64_t>(kPassChunk, length)));
    for (uint64_t at = 0; at < length;) {
        if (JobCancelRequested()) throw RecoveryCancelled();
        const size_t got = file.readAt(at, block.data(), static_cast<size_t>(std::min<uint64_t>(block.size(), length - at)));
        if (got == 0) break;
        (consumers.update(block.data(), got), ...);
        at += got;
    }
}

// Whether file holds exactly the described bytes.
bool HoldsWhole(const InputFile& file, const FileDescription& description) {
    if (file.size() != description.length) return false;
    Md5Stream hash;
    ReadThrough(file, description.length, hash);
    return hash.finish() == description.fullHash;
}

// The zeros a check may hash to pad slices cut short: no more than the bytes of the files it
// reads. Recovery data that lists a few bytes in slices of 224 MiB would otherwise cost a slice
// of hashing for each file it lists; honest data pads one slice per file, far less than the set.
class PaddingBudget {
public:
    explicit PaddingBudget(uint64_t bytes) : left_(bytes) {}
    // Whether zeros more may be hashed; they are taken from the budget when so.
    bool take(uint64_t zeros) {
        uint64_t left = left_.load();
        while (zeros <= left)
            if (left_.compare_exchange_weak(left, left - zeros)) return true;
        return false;
    }

private:
    std::atomic<uint64_t> left_;
};

// The bytes the check reads of the files at the pieces' names: each file's up to its described
// length.
uint64_t BytesInPlace(const RecoverySet& set, const std::vector<PieceCheck>& pieces) {
    uint64_t bytes = 0;
    for (const PieceCheck& piece : pieces) {
        const Entry entry = piece.path.empty() ? Entry{} : LookAt(piece.path);
        if (entry.kind == EntryKind::Regular && entry.size > 0)
            bytes += std::min(static_cast<uint64_t>(entry.size), set.files.at(piece.fileId).length);
    }
    return bytes;
}

// Each slice of the file as it lies against its checksum: slice k holds bytes k*size on, a
// slice cut short by the file's end is padded with zeros (as the last slice always is) while
// budget allows, else counted damaged.
std::vector<bool> GoodSlicesInPlace(const InputFile& file, const RecoverySet& set, const PieceCheck& piece,
                                    PaddingBudget& budget) {
    const FileDescription& description = set.files.at(piece.fileId);
    const std::vector<SliceChecksum>& checks = set.checksums.at(piece.fileId);
    SliceHasher slices(set.sliceSize);
    ReadThrough(file, std::min(file.size(), description.length), slices);
    FileHashes found;
    slices.finish(found, budget.take(slices.padding()));
    std::vector<bool> good(piece.slices, false);
    for (size_t k = 0; k < good.size() && k < found.checksums.size(); ++k)
        good[k] = found.checksums[k].md5 == checks[k].md5 && found.checksums[k].crc == checks[k].crc;
    return good;
}

// Opens the file at piece's name for its whole-file hash. One that is not there, or not of the
// described length, is settled here (a damaged one slice by slice) and gives nothing to hash.
std::optional<FileToHash> OpenInPlace(const RecoverySet& set, PieceCheck& piece, PaddingBudget& budget) {
    std::optional<InputFile> file = piece.path.empty() ? std::nullopt : InputFile::Open(piece.path);
    if (!file) {
        piece.state = PieceState::Missing;
        if (!piece.path.empty()) piece.oddEntry = LookAt(piece.path).refusal();
        return std::nullopt;
    }
    piece.inPlace = true;
    piece.sizeInPlace = file->size();
    const uint64_t length = set.files.at(piece.fileId).length;
    if (file->size() == length) return FileToHash{std::move(*file), length};
    piece.state = PieceState::Damaged;
    piece.goodSlices = GoodSlicesInPlace(*file, set, piece, budget);
    return std::nullopt;
}

// Settles piece from the whole-file digest of the file at its name: whole, or damaged and looked at
// slice by slice.
void SettleInPlace(const RecoverySet& set, const InputFile& file, const Md5& digest, PieceCheck& piece,
                   PaddingBudget& budget) {
    if (digest == set.files.at(piece.fileId).fullHash) {
        piece.state = PieceState::Whole;
        return;
    }
    piece.state = PieceState::Damaged;
    piece.goodSlices = GoodSlicesInPlace(file, set, piece, budget);
}

// Checks each piece at its own name, telling progress of each one settled.
void CheckAllInPlace(const RecoverySet& set, std::vector<PieceCheck>& pieces, const RecoveryProgress& progress) {
    std::mutex progressLock;
    uint64_t checked = 0;
    PaddingBudget budget(BytesInPlace(set, pieces));
    auto settled = [&] {
        std::lock_guard<std::mutex> lock(progressLock);
        if (progress) progress(++checked, pieces.size());
    };
    Md5OfFiles(
        pieces.size(),
        [&](size_t i) {
            std::optional<FileToHash> file = OpenInPlace(set, pieces[i], budget);
            if (!file) settled();
            return file;
        },
        [&](size_t i, const InputFile& file, const Md5& digest) {
            SettleInPlace(set, file, digest, pieces[i], budget);
            settled();
        });
}

// The folder's regular files that may hold a diced file of the set under a wrong name, by
// length: every one but the set's diced files that are whole where they are.
std::multimap<uint64_t, std::string> Candidates(const std::string& folder, const std::vector<PieceCheck>& pieces) {
    namespace fs = std::filesystem;
    std::set<std::string> settled;
    for (const PieceCheck& piece : pieces)
        if (piece.state == PieceState::Whole) settled.insert(piece.name);
    std::multimap<uint64_t, std::string> found;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (settled.count(name) != 0 || entry->is_symlink(error) || !entry->is_regular_file(error)) continue;
        found.emplace(entry->file_size(error), WithTrailingSeparator(folder) + name);
    }
    return found;
}

// Looks for the set's diced files not intact in place among the folder's other files of their
// length; a file found serves one of them.
void FindRenamed(const RecoverySet& set, const std::string& folder, std::vector<PieceCheck>& pieces) {
    std::multimap<uint64_t, std::string> candidates = Candidates(folder, pieces);
    for (PieceCheck& piece : pieces) {
        if (piece.state == PieceState::Whole || !piece.member() || piece.path.empty()) continue;  // a name listed again
        const FileDescription& description = set.files.at(piece.fileId);
        auto [from, to] = candidates.equal_range(description.length);
        for (auto candidate = from; candidate != to; ++candidate) {
            if (candidate->second == piece.path) continue;
            const std::optional<InputFile> file = InputFile::Open(candidate->second);
            if (!file) continue;
            Bytes head(static_cast<size_t>(std::min<uint64_t>(file->size(), kHashedPrefixSize)));
            if (file->readAt(0, head.data(), head.size()) != head.size() ||
                Md5Of(head.data(), head.size()) != description.hash16k || !HoldsWhole(*file, description))
                continue;
            piece.state = PieceState::Renamed;
            piece.foundAt = candidate->second;
            candidates.erase(candidate);
            break;
        }
    }
}

// How many of the set's diced files lie at their names, and how many of those hold bytes the
// recovery data knows: intact, with an intact slice, or another diced file's bytes.
void CountKnownMembers(SetCheck& check) {
    std::set<std::string> sources;
    for (const PieceCheck& piece : check.pieces)
        if (piece.state == PieceState::Renamed) sources.insert(piece.foundAt);
    for (const PieceCheck& piece : check.pieces) {
        if (!piece.member() || !piece.inPlace) continue;
        ++check.membersInPlace;
        const bool anyGood = std::find(piece.goodSlices.begin(), piece.goodSlices.end(), true) != piece.goodSlices.end();
        if (piece.state == PieceState::Whole || anyGood || sources.count(piece.path) != 0) ++check.membersKnown;
    }
}

}  // namespace

uint64_t PieceCheck::bytesInPlace(uint32_t k, uint64_t sliceSize, uint64_t length) const {
    const uint64_t end = std::min(length, sizeInPlace);
    const uint64_t at = k * sliceSize;
    return at >= end ? 0 : std::min(sliceSize, end - at);
}

bool SetCheck::whole() const {
    return std::all_of(pieces.begin(), pieces.end(),
                       [](const PieceCheck& p) { return !p.member() || p.state == PieceState::Whole; });
}

bool SetCheck::repairable() const { return missingSlices <= recoverySlices && !beyondSolve(); }

bool SetCheck::beyondSolve() const { return missingSlices > MostMissingSlices(totalSlices, sliceSize); }

const PieceCheck* SetCheck::blocking() const {
    for (const PieceCheck& piece : pieces)
        if (piece.member() && piece.state != PieceState::Whole && piece.oddEntry != 0) return &piece;
    return nullptr;
}

SetCheck CheckAgainstRecovery(const RecoverySet& set, const std::string& dicedBase, const RecoveryProgress& progress) {
    const std::string folder = FolderPart(dicedBase);
    const std::string setName = FileNamePart(dicedBase);
    SetCheck check;
    check.dicedBase = dicedBase;
    uint32_t next = 0;
    std::set<std::string> named;
    for (const Md5& id : set.fileIds) {
        PieceCheck piece;
        piece.fileId = id;
        piece.name = set.files.at(id).name;
        piece.number = DicedNumberOf(piece.name, setName);
        // A name listed again is not read again: data that names one file many times would
        // otherwise cost a reading of it for each.
        if (StaysInFolder(piece.name) && named.insert(piece.name).second) piece.path = WithTrailingSeparator(folder) + piece.name;
        piece.firstSlice = next;
        piece.slices = static_cast<uint32_t>(set.slicesOf(id));
        next += piece.slices;
        check.pieces.push_back(piece);
    }
    try {
        CheckAllInPlace(set, check.pieces, progress);
        FindRenamed(set, folder, check.pieces);
    } catch (const RecoveryCancelled&) {
        check.cancelled = true;
        return check;
    }
    CountKnownMembers(check);
    for (const PieceCheck& piece : check.pieces) {
        if (piece.state == PieceState::Missing) check.missingSlices += piece.slices;
        if (piece.state == PieceState::Damaged)
            check.missingSlices += static_cast<uint32_t>(std::count(piece.goodSlices.begin(), piece.goodSlices.end(), false));
    }
    check.recoverySlices = static_cast<uint32_t>(set.recoverySlices.size());
    check.totalSlices = next;
    check.sliceSize = set.sliceSize;
    return check;
}

}  // namespace quarvel::recovery
