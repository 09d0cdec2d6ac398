#include "recovery/file_hashes.h"

#include <algorithm>

#include "protect/crc32.h"

namespace quarvel::recovery {

void WholeFileHasher::update(const uint8_t* data, size_t length) {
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

void SliceHasher::finish(FileHashes& hashes) {
    if (inSlice_ > 0) {
        // The last slice counts as padded with zeros to the full slice size.
        static const uint8_t zeros[4096] = {};
        while (inSlice_ < sliceSize_) {
            const size_t take = static_cast<size_t>(std::min<uint64_t>(sizeof zeros, sliceSize_ - inSlice_));
            md5_.update(zeros, take);
            crc_.update(zeros, take);
            inSlice_ += take;
        }
        closeSlice();
    }
    hashes.checksums = std::move(checksums_);
    checksums_.clear();
}

FileHashes HashBytes(const uint8_t* data, size_t length, uint64_t sliceSize) {
    FileHashes hashes;
    WholeFileHasher whole;
    whole.update(data, length);
    whole.finish(hashes);
    SliceHasher slices(sliceSize);
    slices.update(data, length);
    slices.finish(hashes);
    return hashes;
}

}  // namespace quarvel::recovery
