// The one read and write loop: it gathers short transfers, goes to the position asked or the
// file's own, and the seams fail exactly the transfer a test chose, with the error it chose.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include "files/file_descriptor.h"
#include "files/file_io.h"
#include "support/test_files.h"

#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace quarvel {
namespace {

using testing::TempFolder;

std::string Text(const char* data, int64_t count) { return count < 0 ? "<failed>" : std::string(data, static_cast<size_t>(count)); }

FileDescriptor OpenForTest(const std::string& path, const std::string& content) {
    testing::WriteFileBytes(path, testing::Bytes(content.begin(), content.end()));
    return FileDescriptor(::open(path.c_str(), O_RDWR | O_BINARY));
}

int MakePipe(int ends[2]) {
#ifdef _WIN32
    return _pipe(ends, 4096, O_BINARY);
#else
    return ::pipe(ends);
#endif
}

// A pipe delivers what its writer wrote so far: the loop reads on until the count or the end.
TEST(FileIo, ReadGathersShortReadsUntilTheCountOrTheEnd) {
    int ends[2];
    ASSERT_EQ(MakePipe(ends), 0);
    FileDescriptor reading(ends[0]);
    std::thread writer([writing = ends[1]] {
        for (const char* piece : {"abc", "defg", "hi"}) {
            ASSERT_EQ(::write(writing, piece, strlen(piece)), static_cast<int>(strlen(piece)));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FileDescriptor(writing).close();
    });
    char data[16] = {};
    EXPECT_EQ(Text(data, ReadAt(reading.get(), data, 5, kFilePosition)), "abcde");
    EXPECT_EQ(Text(data, ReadAt(reading.get(), data, sizeof data, kFilePosition)), "fghi");
    EXPECT_EQ(ReadAt(reading.get(), data, sizeof data, kFilePosition), 0);
    writer.join();
}

// Without a position of the caller's, each transfer starts where the last one ended; with one,
// it goes there.
TEST(FileIo, TransfersGoToTheFilesOwnPositionOrTheOneAsked) {
    TempFolder folder;
    const FileDescriptor file = OpenForTest(folder.file("digits"), "0123456789");
    ASSERT_TRUE(file.isOpen());
    char data[16] = {};
    EXPECT_EQ(Text(data, ReadAt(file.get(), data, 4, kFilePosition)), "0123");
    ASSERT_TRUE(WriteAt(file.get(), "ab", 2, kFilePosition));
    EXPECT_EQ(Text(data, ReadAt(file.get(), data, 8, kFilePosition)), "6789");
    EXPECT_EQ(Text(data, ReadAt(file.get(), data, 4, 3)), "3ab6");
    ASSERT_TRUE(WriteAt(file.get(), "XYZ", 3, 8));
    EXPECT_EQ(Text(data, ReadAt(file.get(), data, sizeof data, 0)), "0123ab67XYZ");
}

// The nth transfer of its kind fails with the chosen error and moves nothing; the others pass.
TEST(FileIo, TheSeamsFailTheChosenTransferWithTheChosenError) {
    struct Case {
        const char* what;
        bool reads;
        int nth;
        int error;
        const char* after;  // the file's first four bytes afterwards
    };
    for (const Case c : {Case{"second read, EIO", true, 2, EIO, "abcd"}, Case{"first write, ENOSPC", false, 1, ENOSPC, "aWWW"},
                         Case{"third write, EIO", false, 3, EIO, "WWcW"}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const FileDescriptor file = OpenForTest(folder.file("data"), "abcdef");
        ASSERT_TRUE(file.isOpen());
        if (c.reads) FailReadForTesting(c.nth, c.error);
        else FailWriteForTesting(c.nth, c.error);
        for (int transfer = 1; transfer <= 4; ++transfer) {
            char data[1] = {'-'};
            const int64_t position = transfer - 1;
            const bool done = c.reads ? ReadAt(file.get(), data, 1, position) == 1 : WriteAt(file.get(), "W", 1, position);
            const int error = errno;
            EXPECT_EQ(done, transfer != c.nth) << "transfer " << transfer;
            if (transfer == c.nth) {
                EXPECT_EQ(error, c.error);
            }
        }
        FailReadForTesting(0, 0);
        FailWriteForTesting(0, 0);
        char data[4] = {};
        EXPECT_EQ(Text(data, ReadAt(file.get(), data, 4, 0)), c.after);
    }
}

}  // namespace
}  // namespace quarvel
