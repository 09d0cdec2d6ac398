#include "recovery/md5_of_files.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "recovery/recovery_layout.h"
#include "support/test_files.h"

namespace quarvel::recovery {
namespace {

using testing::Bytes;
using testing::RandomBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// Files of many lengths, so that lanes end at different times and take the next file while the
// other lane goes on: each digest is the library's, of exactly the bytes asked for, given once.
TEST(Md5OfFiles, GivesEachFilesDigestOnceWhateverTheLengths) {
    TempFolder folder;
    const size_t chunk = kPassChunk;
    const std::vector<size_t> lengths = {0, 1, 63, 64, 3 * chunk + 17, 1000, chunk, chunk + 1, 5, 2 * chunk - 64, 70000};
    std::vector<Bytes> contents;
    for (size_t i = 0; i < lengths.size(); ++i) {
        contents.push_back(RandomBytes(lengths[i] + 100, static_cast<uint32_t>(i + 1)));  // more than is hashed
        WriteFileBytes(folder.file(std::to_string(i)), contents.back());
    }
    const size_t skipped = 4;  // settled by the caller: never hashed
    std::mutex lock;
    std::map<size_t, Md5> digests;
    std::map<size_t, int> calls;
    Md5OfFiles(
        lengths.size(),
        [&](size_t i) -> std::optional<FileToHash> {
            if (i == skipped) return std::nullopt;
            std::optional<InputFile> file = InputFile::Open(folder.file(std::to_string(i)));
            return FileToHash{std::move(*file), lengths[i]};
        },
        [&](size_t i, const InputFile&, const Md5& digest) {
            std::lock_guard<std::mutex> guard(lock);
            digests[i] = digest;
            ++calls[i];
        });
    for (size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "file " << i << ", " << lengths[i] << " bytes");
        if (i == skipped) {
            EXPECT_EQ(calls.count(i), 0u);
            continue;
        }
        EXPECT_EQ(calls[i], 1);
        EXPECT_EQ(digests[i], Md5Of(contents[i].data(), lengths[i]));
    }
}

// A file that ends before the length asked for gives the digest of the bytes it has.
TEST(Md5OfFiles, AFileShorterThanAskedGivesTheDigestOfWhatItHolds) {
    TempFolder folder;
    const Bytes bytes = RandomBytes(kPassChunk + 300, 3);
    WriteFileBytes(folder.file("short"), bytes);
    Md5 digest{};
    Md5OfFiles(
        1, [&](size_t) { return std::optional<FileToHash>(FileToHash{*InputFile::Open(folder.file("short")), 4 * kPassChunk}); },
        [&](size_t, const InputFile&, const Md5& found) { digest = found; });
    EXPECT_EQ(digest, Md5Of(bytes.data(), bytes.size()));
}

// What one thread throws stops the others and comes out of the call.
TEST(Md5OfFiles, PassesOnTheFirstFailure) {
    TempFolder folder;
    WriteFileBytes(folder.file("a"), RandomBytes(3 * kPassChunk, 1));
    auto open = [&](size_t i) -> std::optional<FileToHash> {
        if (i == 5) throw RecoveryError("\"f5\": unreadable");
        return FileToHash{*InputFile::Open(folder.file("a")), 3 * kPassChunk};
    };
    EXPECT_THROW(Md5OfFiles(20, open, [](size_t, const InputFile&, const Md5&) {}), RecoveryError);
}

}  // namespace
}  // namespace quarvel::recovery
