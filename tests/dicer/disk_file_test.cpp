/*
 * Exercises disk files on real files in a temporary folder: opening in the three modes, moving
 * bytes from one file to another through a TransferBlock, and asking whether a file exists and how
 * large it is. A block carries its own byte count from ReadBlock to WriteBlock, so the two calls
 * work as a pair. Failures show as an invalid file, false or -1.
 */
#include <gtest/gtest.h>

#include "dicer/disk_file.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;

// The folder must be declared first, because members are initialised in order and both paths are
// built from it.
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
        // Opening for writing must keep the old content: "content" is 7 bytes.
        EXPECT_EQ(keep.size(), 7);
    }
    EXPECT_TRUE(OpenDiskFile(source, OpenMode::OpenCreate).valid());
    EXPECT_TRUE(testing::ReadFileBytes(source).empty());  // create cuts an existing file
}

TEST_F(DiskFileTest, InvalidFileFailsEveryOperationQuietly) {
    DiskFile missing = OpenDiskFile(folder.file("missing"), OpenMode::OpenRead);
    TransferBlock block;
    EXPECT_EQ(missing.size(), -1);
    // Failure is -1, which keeps it apart from the 0 of a transfer that moved nothing.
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
    // Starting at 100 and moving 400 bytes should copy exactly bytes 100 to 499, the range
    // compared at the end.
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
    EXPECT_EQ(ReadBlock(in, block, 64), 3);
    // The count asked is again 64, but the block holds 3 bytes, so 3 are written and not 61 bytes
    // of 0xEE after them.
    EXPECT_EQ(WriteBlock(out, block, 64), 3);
    // The block is empty after a write: writing again moves nothing.
    EXPECT_EQ(WriteBlock(out, block, 64), 0);
    out.close();
    EXPECT_EQ(testing::ReadFileBytes(target), testing::BytesOf("abc"));
}

TEST_F(DiskFileTest, ExistsAndSizeTreatFoldersAsNoFile) {
    testing::WriteFileBytes(source, Bytes(12345, 1));
    EXPECT_TRUE(FileExists(source));
    // A folder is there on disk, yet it must answer like a missing path: false here and -1 for its
    // size.
    EXPECT_FALSE(FileExists(folder.path().string()));
    EXPECT_FALSE(FileExists(folder.file("missing")));
    EXPECT_EQ(FileSizeOf(source), 12345);
    EXPECT_EQ(FileSizeOf(folder.file("missing")), -1);
    EXPECT_EQ(FileSizeOf(folder.path().string()), -1);
}

}  // namespace
}  // namespace quarvel
