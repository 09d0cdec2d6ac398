/*
 * Exercises opening, block transfers and size queries on real files, and then the replacement of a
 * file by way of a PartialFile. Opening refuses what is not a regular file and keeps the reason in
 * error(). A PartialFile is written under a temporary name, finished with finishWriting and given
 * its real name by commit; without a commit the target stays as it was.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "files/disk_file.h"
#include "files/partial_file.h"
#include "support/platform_files.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;

// The folder comes before the paths because members are initialised in the order of their
// declaration. Neither path exists until a test writes it.
class DiskFileTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    std::string source = folder.file("source");
    std::string target = folder.file("target");
};

TEST_F(DiskFileTest, OpenModes) {
    EXPECT_FALSE(OpenDiskFile(folder.file("missing"), OpenMode::OpenRead).valid());
    EXPECT_FALSE(OpenDiskFile(folder.file("missing"), OpenMode::OpenWrite).valid());

    testing::WriteFileBytes(source, testing::BytesOf("content"));
    {
        DiskFile keep = OpenDiskFile(source, OpenMode::OpenWrite);
        EXPECT_TRUE(keep.valid());
        // The size is still that of "content", so opening for writing does not cut the file as
        // creating does.
        EXPECT_EQ(keep.size(), 7);
    }
    EXPECT_TRUE(OpenDiskFile(source, OpenMode::OpenCreate).valid());
    EXPECT_TRUE(testing::ReadFileBytes(source).empty());  // create cuts an existing file
}

TEST_F(DiskFileTest, InvalidFileFailsEveryOperationQuietly) {
    // Opening does not throw: it hands back an invalid file, and each call below must then report
    // failure by its return value.
    DiskFile missing = OpenDiskFile(folder.file("missing"), OpenMode::OpenRead);
    TransferBlock block;
    EXPECT_EQ(missing.size(), -1);
    EXPECT_EQ(ReadBlock(missing, block, 10), -1);
    EXPECT_EQ(WriteBlock(missing, block, 10), -1);
    EXPECT_FALSE(missing.seek(5));
}

TEST_F(DiskFileTest, TransfersWhatWasRead) {
    const Bytes data = testing::RandomBytes(1000);
    testing::WriteFileBytes(source, data);
    DiskFile in = OpenDiskFile(source, OpenMode::OpenRead);
    DiskFile out = OpenDiskFile(target, OpenMode::OpenCreate);
    TransferBlock block;
    // The read starts at byte 100, so the target should hold bytes 100 to 499 of the source.
    in.seek(100);
    EXPECT_EQ(ReadBlock(in, block, 400), 400);
    EXPECT_EQ(WriteBlock(out, block, 400), 400);
    EXPECT_EQ(ReadBlock(in, block, 0), 0);  // a count of 0 moves nothing
    EXPECT_EQ(WriteBlock(out, block, 0), 0);
    out.close();
    EXPECT_EQ(testing::ReadFileBytes(target), Bytes(data.begin() + 100, data.begin() + 500));
}

TEST_F(DiskFileTest, ShortReadGivesShortWriteNotStaleMemory) {
    testing::WriteFileBytes(source, testing::BytesOf("abc"));
    DiskFile in = OpenDiskFile(source, OpenMode::OpenRead);
    DiskFile out = OpenDiskFile(target, OpenMode::OpenCreate);
    TransferBlock block;
    // Fill the block with something else first, so stale bytes would show.
    block.reserve(64);
    std::fill(block.data(), block.data() + 64, uint8_t{0xEE});
    // The block remembers that only 3 bytes arrived, and the write below moves those 3 although it
    // asks for 64.
    EXPECT_EQ(ReadBlock(in, block, 64), 3);
    EXPECT_EQ(WriteBlock(out, block, 64), 3);
    // The block is empty after a write: writing again moves nothing.
    EXPECT_EQ(WriteBlock(out, block, 64), 0);
    out.close();
    EXPECT_EQ(testing::ReadFileBytes(target), testing::BytesOf("abc"));
}

TEST_F(DiskFileTest, ExistsAndSizeTreatFoldersAsNoFile) {
    testing::WriteFileBytes(source, Bytes(12345, 1));
    EXPECT_TRUE(FileExists(source));
    EXPECT_FALSE(FileExists(folder.path().string()));
    EXPECT_FALSE(FileExists(folder.file("missing")));
    EXPECT_EQ(FileSizeOf(source), 12345);
    EXPECT_EQ(FileSizeOf(folder.file("missing")), -1);
    // A folder has no size as a file, so it gives -1 like a missing path and not 0, which would
    // mean an empty file.
    EXPECT_EQ(FileSizeOf(folder.path().string()), -1);
}

// Only regular files are opened, in every mode: a link is not followed, a FIFO not waited on.
TEST_F(DiskFileTest, OpensOnlyRegularFilesAndSaysWhyNot) {
    testing::WriteFileBytes(source, testing::BytesOf("content"));
    if (!testing::TryMakeFifo(folder.file("fifo"))) GTEST_SKIP() << "no FIFOs here; links are tested on Windows apart";
    ASSERT_TRUE(testing::MakeLink(source, folder.file("link")));
    // The target of this link does not exist. An open in create mode that followed the link would
    // make "gone", which is looked for after the loop.
    ASSERT_TRUE(testing::MakeLink(folder.file("gone"), folder.file("dangling")));
    // The empty name stands for the folder itself; the loop turns it into the folder's path.
    const std::pair<std::string, int> cases[] = {
        {"link", kErrorIsLink}, {"dangling", kErrorIsLink}, {"fifo", kErrorNotRegular}, {"", EISDIR},
        {"missing", ENOENT},
    };
    for (const auto& [name, error] : cases) {
        for (OpenMode mode : {OpenMode::OpenRead, OpenMode::OpenWrite, OpenMode::OpenCreate}) {
            // Creating a missing file is meant to succeed, so this one pairing has no error to
            // expect.
            if (name == "missing" && mode == OpenMode::OpenCreate) continue;
            SCOPED_TRACE(name + " " + std::to_string(static_cast<int>(mode)));
            const DiskFile file = OpenDiskFile(name.empty() ? folder.path().string() : folder.file(name), mode);
            EXPECT_FALSE(file.valid());
            EXPECT_EQ(file.error(), error);
        }
    }
    // The loop also tried create mode on both links. Had one been followed, "gone" would exist now
    // or the source would have been cut to nothing.
    EXPECT_FALSE(std::filesystem::exists(folder.file("gone")));
    EXPECT_EQ(testing::ReadFileBytes(source), testing::BytesOf("content"));
    // One function gives the text for both the file layer's own codes and the system's errno
    // values.
    EXPECT_EQ(FileErrorText(kErrorIsLink), "Is a symbolic link");
    EXPECT_EQ(FileErrorText(ENOSPC), "No space left on device");
}

// A partial file has a hidden name that says what it is, goes away unless committed, and a
// commit that must not replace leaves a file that appeared meanwhile alone.
TEST_F(DiskFileTest, APartialFileTakesItsNameOnlyWhenCommitted) {
    {
        // The inner scope ends without a commit, so the destructor has to remove the temporary
        // file; the empty folder afterwards proves it.
        PartialFile lost(target, 0640);
        ASSERT_TRUE(lost.valid());
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The temporary file lies in the same folder as its target.
        EXPECT_EQ(lost.temporaryPath().rfind(folder.file(".target.quarvel-partial-"), 0), 0u) << lost.temporaryPath();
        const auto permissions = std::filesystem::status(lost.temporaryPath()).permissions();
        if (!testing::kOnWindows)  // Windows has no permission bits beside read-only
            EXPECT_EQ(static_cast<unsigned>(permissions & std::filesystem::perms::all), 0640u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    PartialFile blocked(target, 0644);
    blocked.file().write("new", 3);
    // The target appears after the partial file was opened, so only a check made during the commit
    // itself can notice it.
    testing::WriteFileBytes(target, testing::BytesOf("appeared meanwhile"));
    EXPECT_TRUE(blocked.finishWriting(true));
    EXPECT_FALSE(blocked.commit(false));
    EXPECT_EQ(blocked.error(), EEXIST);
    EXPECT_EQ(testing::ReadFileBytes(target), testing::BytesOf("appeared meanwhile"));

    // The blocked partial file is still alive here, so two of them exist for one target and must
    // not get in each other's way.
    PartialFile replacing(target, 0644);
    replacing.file().write("new", 3);
    EXPECT_TRUE(replacing.finishWriting(false));
    EXPECT_TRUE(replacing.commit(true));
    EXPECT_EQ(testing::ReadFileBytes(target), testing::BytesOf("new"));
    // Discarding after the target was replaced must remove only the blocked file's own leftovers,
    // not the new target.
    blocked.discard();
    // The distance to the end iterator counts the entries: the target alone, with no temporary
    // file left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace quarvel
