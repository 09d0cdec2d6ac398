#include <gtest/gtest.h>

#include <algorithm>

#include "format/crc32.h"
#include "recovery/file_hashes.h"
#include "recovery/hash_pipeline.h"
#include "support/test_files.h"

namespace quarvel::recovery {
namespace {

using testing::RandomBytes;

constexpr uint64_t kSlice = 20000;

// What the recovery data must say of these bytes, from whole buffers: the
// padded slices hashed one by one.
FileHashes Expected(const testing::Bytes& bytes) {
    FileHashes hashes;
    hashes.length = bytes.size();
    hashes.fullHash = Md5Of(bytes.data(), bytes.size());
    hashes.hash16k = Md5Of(bytes.data(), std::min<size_t>(bytes.size(), kHashedPrefixSize));
    for (size_t at = 0; at < bytes.size(); at += kSlice) {
        testing::Bytes slice(kSlice, 0);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), std::min<size_t>(kSlice, bytes.size() - at),
                    slice.begin());
        const uint32_t crc = UpdateCrc(0xFFFFFFFFu, slice.data(), slice.size()) ^ 0xFFFFFFFFu;
        hashes.checksums.push_back(SliceChecksum{Md5Of(slice.data(), slice.size()), crc});
    }
    return hashes;
}

void ExpectSame(const FileHashes& got, const FileHashes& want) {
    EXPECT_EQ(got.length, want.length);
    EXPECT_EQ(got.fullHash, want.fullHash);
    EXPECT_EQ(got.hash16k, want.hash16k);
    ASSERT_EQ(got.checksums.size(), want.checksums.size());
    for (size_t s = 0; s < want.checksums.size(); ++s) {
        EXPECT_EQ(got.checksums[s].md5, want.checksums[s].md5) << "slice " << s;
        EXPECT_EQ(got.checksums[s].crc, want.checksums[s].crc) << "slice " << s;
    }
}

struct Feed {
    size_t length;
    size_t piece;  // bytes per update
};

// Lengths around the 16 KiB prefix and the slice size, fed in pieces that
// straddle both.
TEST(FileHashes, PiecesGiveTheHashesOfTheWholeBuffer) {
    const Feed feeds[] = {{1, 1},         {16383, 1000},      {16384, 16384},      {16385, 7},
                          {kSlice, 4096}, {kSlice + 1, 9999}, {3 * kSlice, 65536}, {3 * kSlice - 3, 12345}};
    for (const Feed& feed : feeds) {
        SCOPED_TRACE(feed.length);
        const testing::Bytes bytes = RandomBytes(feed.length, static_cast<uint32_t>(feed.length));
        FileHashes hashes;
        WholeFileHasher whole;
        SliceHasher slices(kSlice);
        for (size_t at = 0; at < bytes.size(); at += feed.piece) {
            const size_t n = std::min(feed.piece, bytes.size() - at);
            whole.update(bytes.data() + at, n);
            slices.update(bytes.data() + at, n);
        }
        whole.finish(hashes);
        slices.finish(hashes);
        ExpectSame(hashes, Expected(bytes));
        ExpectSame(HashBytes(bytes.data(), bytes.size(), kSlice), Expected(bytes));
    }
}

// Files fed one after another in uneven pieces, as a dice job writes them, come
// out as if each had been hashed whole; a file never fed has no hashes.
TEST(HashPipeline, FilesFedInPiecesComeOutWhole) {
    const std::vector<testing::Bytes> files = {RandomBytes(3 * kSlice + 17, 1), RandomBytes(kSlice, 2),
                                               RandomBytes(100, 3)};
    HashPipeline pipeline(files.size() + 1, kSlice);
    for (size_t f = 0; f < files.size(); ++f)
        for (size_t at = 0, piece = 1; at < files[f].size(); at += piece, piece = piece * 3 + 1)
            pipeline.feed(f, files[f].data() + at, std::min(piece, files[f].size() - at));
    const std::vector<std::optional<FileHashes>> hashes = pipeline.finish();
    ASSERT_EQ(hashes.size(), files.size() + 1);
    for (size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(hashes[f].has_value());
        ExpectSame(*hashes[f], Expected(files[f]));
    }
    EXPECT_FALSE(hashes.back().has_value());
}

// More bytes than the pipeline holds at once: the feeder waits instead of
// growing without bound, and dropping the pipeline half way stops its threads.
TEST(HashPipeline, LongFeedsAndEarlyEndsFinish) {
    const testing::Bytes big = RandomBytes(size_t{16} << 20, 4);
    {
        HashPipeline pipeline(1, kSlice);
        for (size_t at = 0; at < big.size(); at += 1024000)
            pipeline.feed(0, big.data() + at, std::min<size_t>(1024000, big.size() - at));
        const auto hashes = pipeline.finish();
        ASSERT_TRUE(hashes[0].has_value());
        EXPECT_EQ(hashes[0]->fullHash, Md5Of(big.data(), big.size()));
    }
    HashPipeline dropped(1, kSlice);
    dropped.feed(0, big.data(), big.size() / 2);
}

}  // namespace
}  // namespace quarvel::recovery
