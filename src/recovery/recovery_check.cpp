#include "recovery/recovery_check.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "common/job_cancel.h"
#include "common/path_text.h"
#include "protect/crc32.h"
#include "recovery/recovery_file_io.h"

namespace quarvel::recovery {
namespace {

constexpr size_t kReadBlock = 4 << 20;

// A name that stays in folder: no separator, not "." or "..".
void RequirePlainName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos)
        throw RecoveryError("the recovery data names a file outside its folder: \"" + name + "\"");
}

// A cancel request ends the check between two blocks read.
void StopWhenCancelled() {
    if (JobCancelRequested()) throw RecoveryCancelled();
}

Md5 WholeFileHash(const InputFile& file, uint64_t length) {
    Md5Stream hash;
    Bytes block(kReadBlock);
    for (uint64_t at = 0; at < length;) {
        StopWhenCancelled();
        const size_t got = file.readAt(at, block.data(), static_cast<size_t>(std::min<uint64_t>(kReadBlock, length - at)));
        if (got == 0) break;
        hash.update(block.data(), got);
        at += got;
    }
    return hash.finish();
}

// Whether file holds exactly the described bytes.
bool HoldsWhole(const InputFile& file, const FileDescription& description) {
    return file.size() == description.length && WholeFileHash(file, description.length) == description.fullHash;
}

std::vector<bool> GoodSlicesInPlace(const InputFile& file, const RecoverySet& set, const PieceCheck& piece) {
    const FileDescription& description = set.files.at(piece.fileId);
    const std::vector<SliceChecksum>& checks = set.checksums.at(piece.fileId);
    const uint64_t usable = std::min(file.size(), description.length);
    std::vector<bool> good(piece.slices, false);
    Bytes slice(set.sliceSize);
    for (uint32_t k = 0; k < piece.slices && k * set.sliceSize < usable; ++k) {
        StopWhenCancelled();
        std::fill(slice.begin(), slice.end(), 0);
        const uint64_t at = k * set.sliceSize;
        file.readAt(at, slice.data(), static_cast<size_t>(std::min<uint64_t>(set.sliceSize, usable - at)));
        good[k] = SliceMatches(slice.data(), set.sliceSize, checks[k]);
    }
    return good;
}

void CheckInPlace(const RecoverySet& set, PieceCheck& piece) {
    const std::optional<InputFile> file = InputFile::Open(piece.path);
    if (!file) {
        piece.state = PieceState::Missing;
        return;
    }
    if (HoldsWhole(*file, set.files.at(piece.fileId))) {
        piece.state = PieceState::Whole;
        return;
    }
    piece.state = PieceState::Damaged;
    piece.goodSlices = GoodSlicesInPlace(*file, set, piece);
}

// Runs work(i) for i in [0, count) on two threads; the first exception is passed on.
template <typename Work>
void OnTwoThreads(size_t count, Work work) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto run = [&] {
        try {
            for (size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            std::lock_guard<std::mutex> lock(failureLock);
            if (!failure) failure = std::current_exception();
            next = count;
        }
    };
    std::thread helper(run);
    run();
    helper.join();
    if (failure) std::rethrow_exception(failure);
}

// Regular files of folder that no piece is named after, by length.
std::multimap<uint64_t, std::string> Strangers(const std::string& folder, const std::set<std::string>& names) {
    namespace fs = std::filesystem;
    std::multimap<uint64_t, std::string> found;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (names.count(name) != 0 || entry->is_symlink(error) || !entry->is_regular_file(error)) continue;
        found.emplace(entry->file_size(error), entry->path().string());
    }
    return found;
}

// Looks for the pieces not intact in place among the folder's other files of their length.
void FindRenamed(const RecoverySet& set, const std::string& folder, std::vector<PieceCheck>& pieces) {
    std::set<std::string> names;
    for (const PieceCheck& piece : pieces) names.insert(piece.name);
    std::multimap<uint64_t, std::string> strangers = Strangers(folder, names);
    for (PieceCheck& piece : pieces) {
        if (piece.state == PieceState::Whole) continue;
        const FileDescription& description = set.files.at(piece.fileId);
        auto [from, to] = strangers.equal_range(description.length);
        for (auto candidate = from; candidate != to; ++candidate) {
            const std::optional<InputFile> file = InputFile::Open(candidate->second);
            if (!file) continue;
            Bytes head(std::min<uint64_t>(file->size(), kHashedPrefixSize));
            if (file->readAt(0, head.data(), head.size()) != head.size() ||
                Md5Of(head.data(), head.size()) != description.hash16k || !HoldsWhole(*file, description))
                continue;
            piece.state = PieceState::Renamed;
            piece.foundAt = candidate->second;
            strangers.erase(candidate);
            break;
        }
    }
}

}  // namespace

bool SliceMatches(const uint8_t* padded, uint64_t sliceSize, const SliceChecksum& expected) {
    Crc32 crc;
    crc.update(padded, sliceSize);
    if (crc.value() != expected.crc) return false;
    return Md5Of(padded, sliceSize) == expected.md5;
}

bool SetCheck::whole() const {
    return std::all_of(pieces.begin(), pieces.end(), [](const PieceCheck& p) { return p.state == PieceState::Whole; });
}

bool SetCheck::repairable() const { return missingSlices <= recoverySlices; }

SetCheck CheckAgainstRecovery(const RecoverySet& set, const std::string& folder, const RecoveryProgress& progress) {
    SetCheck check;
    uint32_t next = 0;
    for (const Md5& id : set.fileIds) {
        PieceCheck piece;
        piece.fileId = id;
        piece.name = set.files.at(id).name;
        RequirePlainName(piece.name);
        piece.path = WithTrailingSeparator(folder) + piece.name;
        piece.firstSlice = next;
        piece.slices = static_cast<uint32_t>(set.slicesOf(id));
        next += piece.slices;
        check.pieces.push_back(piece);
    }
    std::mutex progressLock;
    uint64_t checked = 0;
    try {
        OnTwoThreads(check.pieces.size(), [&](size_t i) {
            CheckInPlace(set, check.pieces[i]);
            std::lock_guard<std::mutex> lock(progressLock);
            if (progress) progress(++checked, check.pieces.size());
        });
        FindRenamed(set, folder, check.pieces);
    } catch (const RecoveryCancelled&) {
        check.cancelled = true;
        return check;
    }
    for (const PieceCheck& piece : check.pieces) {
        if (piece.state == PieceState::Missing) check.missingSlices += piece.slices;
        if (piece.state == PieceState::Damaged)
            check.missingSlices += static_cast<uint32_t>(std::count(piece.goodSlices.begin(), piece.goodSlices.end(), false));
    }
    check.recoverySlices = static_cast<uint32_t>(set.recoverySlices.size());
    return check;
}

}  // namespace quarvel::recovery
