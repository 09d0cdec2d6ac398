/*
 * Computes a file's hashes in one pass: the whole file, its first kHashedPrefixSize bytes, and an
 * MD5 with a CRC-32 for each slice. WholeFileHasher and SliceHasher each do one part, and
 * FileHasher does both together. Bytes must arrive in file order, but update may be given them in
 * pieces of any size; finish comes last and deals with a slice left partly filled.
 */
#include "recovery/file_hashes.h"

#include <algorithm>
#include <atomic>

#include "format/crc32.h"

namespace quarvel::recovery {

namespace {
// The pieces a pass works through: the MD5s and the CRC-32 read them from the first-level cache.
constexpr size_t kPiece = 16 * 1024;

std::atomic<PaddingWatch> gPaddingWatch{nullptr};

// The last slice of a file counts as padded with zeros to the full slice size: feeds md5 and crc
// the zeros from inSlice bytes on.
template <class Md5Like>
void PadSlice(Md5Like& md5, Crc32& crc, uint64_t inSlice, uint64_t sliceSize) {
    // With slices of 10000 bytes and 1000 already in, the 9000 missing zeros go in as 4096, 4096
    // and 808.
    static const uint8_t zeros[4096] = {};
    if (const PaddingWatch watch = gPaddingWatch.load(std::memory_order_relaxed)) watch(sliceSize - inSlice);
    while (inSlice < sliceSize) {
        const size_t take = static_cast<size_t>(std::min<uint64_t>(sizeof zeros, sliceSize - inSlice));
        md5.update(zeros, take);
        crc.update(zeros, take);
        inSlice += take;
    }
}
}  // namespace

void WholeFileHasher::update(const uint8_t* data, size_t length) {
    // length_ still counts the bytes before this call, so it must grow only after the prefix has
    // taken its share.
    if (length_ < kHashedPrefixSize)
        head_.update(data, static_cast<size_t>(std::min<uint64_t>(length, kHashedPrefixSize - length_)));
    whole_.update(data, length);
    length_ += length;
}

void WholeFileHasher::finish(FileHashes& hashes) {
    hashes.fullHash = whole_.finish();
    hashes.hash16k = head_.finish();
    hashes.length = length_;
}

// A slice is closed as soon as it is full, so take is never 0 here. That needs a slice size above
// zero; with 0 the loop would never end.
void SliceHasher::update(const uint8_t* data, size_t length) {
    while (length > 0) {
        const size_t take = static_cast<size_t>(std::min<uint64_t>(length, sliceSize_ - inSlice_));
        md5_.update(data, take);
        crc_.update(data, take);
        inSlice_ += take;
        data += take;
        length -= take;
        if (inSlice_ == sliceSize_) closeSlice();
    }
}

void SliceHasher::closeSlice() {
    checksums_.push_back(SliceChecksum{md5_.finish(), crc_.value()});
    md5_.restart();
    crc_ = Crc32{};
    inSlice_ = 0;
}

// For 25 bytes in slices of 10, padLast gives three checksums; without it the last 5 bytes get
// none. The other fields of hashes are left alone.
void SliceHasher::finish(FileHashes& hashes, bool padLast) {
    if (inSlice_ > 0 && padLast) {
        PadSlice(md5_, crc_, inSlice_, sliceSize_);
        closeSlice();
    }
    hashes.checksums = std::move(checksums_);
    checksums_.clear();
}

void FileHasher::update(const uint8_t* data, size_t length) {
    // Must come before the loop, which moves whole_ on.
    if (whole_.length() < kHashedPrefixSize)
        head_.update(data, static_cast<size_t>(std::min<uint64_t>(length, kHashedPrefixSize - whole_.length())));
    while (length > 0) {
        // Pieces stop at the slice's end as well as at kPiece: a slice of 40000 bytes is fed as
        // 16384, 16384 and 7232.
        const size_t take = static_cast<size_t>(std::min<uint64_t>({length, kPiece, sliceSize_ - inSlice_}));
        UpdateTogether(whole_, slice_, data, take);
        crc_.update(data, take);
        inSlice_ += take;
        data += take;
        length -= take;
        if (inSlice_ == sliceSize_) closeSlice();
    }
}

void FileHasher::closeSlice() {
    checksums_.push_back(SliceChecksum{slice_.finish(), crc_.value()});
    crc_ = Crc32{};
    inSlice_ = 0;
}

FileHashes FileHasher::finish() {
    FileHashes hashes;
    // The padding below goes to slice_ and crc_ alone, so the length and the full hash cover the
    // real bytes only.
    hashes.length = whole_.length();
    hashes.fullHash = whole_.finish();
    hashes.hash16k = head_.finish();
    if (inSlice_ > 0) {
        PadSlice(slice_, crc_, inSlice_, sliceSize_);
        closeSlice();
    }
    hashes.checksums = std::move(checksums_);
    checksums_.clear();
    return hashes;
}

FileHashes HashBytes(const uint8_t* data, size_t length, uint64_t sliceSize) {
    FileHasher hasher(sliceSize);
    hasher.update(data, length);
    return hasher.finish();
}

void WatchPaddingForTesting(PaddingWatch watch) { gPaddingWatch = watch; }

}  // namespace quarvel::recovery
