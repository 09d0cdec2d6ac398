/*
 * Checks how CopyFileTimes carries access and modification times between files through a
 * SavedFileTimes. With both paths given it copies at once; with an empty target it only saves, and
 * with an empty source it puts the saved times on the target. The helpers set and read times
 * through the system calls directly, so the results do not rest on the code under test.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "dicer/file_times.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status;
}

timespec ModificationTime(const std::string& path) { return StatusOf(path).st_mtim; }
timespec AccessTime(const std::string& path) { return StatusOf(path).st_atim; }

bool Same(timespec a, timespec b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

void SetTimes(const std::string& path, time_t seconds, long nanoseconds) {
    // utimensat takes the access time first, then the modification time. Keeping them 100 seconds
    // apart makes a swap of the two show.
    const timespec times[2] = {{seconds - 100, nanoseconds}, {seconds, nanoseconds}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(FileTimesTest, CarriesBothTimesToTheNanosecond) {
    testing::TempFolder folder;
    const std::string from = folder.file("from"), to = folder.file("to");
    testing::WriteFileBytes(from, testing::BytesOf("a"));
    testing::WriteFileBytes(to, testing::BytesOf("b"));
    // All nine digits are in use, so a copy cut to microseconds would give 123456000 and fail.
    SetTimes(from, 1000000000, 123456789);

    SavedFileTimes saved;
    CopyFileTimes(from, to, saved);
    EXPECT_TRUE(Same(ModificationTime(to), ModificationTime(from)));
    EXPECT_TRUE(Same(AccessTime(to), AccessTime(from)));
    EXPECT_EQ(ModificationTime(to).tv_nsec, 123456789);
}

TEST(FileTimesTest, SavedTimesGoOnALaterFile) {
    testing::TempFolder folder;
    const std::string first = folder.file("first"), second = folder.file("second");
    testing::WriteFileBytes(first, testing::BytesOf("a"));
    testing::WriteFileBytes(second, testing::BytesOf("b"));
    SetTimes(first, 900000000, 5);

    SavedFileTimes saved;
    CopyFileTimes(first, "", saved);
    // Had the second call looked at the first file again, the result would be 1200000000 and not
    // the saved 900000000.
    SetTimes(first, 1200000000, 7);  // the file changes after its times were saved
    CopyFileTimes("", second, saved);
    EXPECT_EQ(ModificationTime(second).tv_sec, 900000000);
    EXPECT_EQ(ModificationTime(second).tv_nsec, 5);
}

TEST(FileTimesTest, MissingSourceKeepsTheSavedTimes) {
    testing::TempFolder folder;
    const std::string file = folder.file("file");
    testing::WriteFileBytes(file, testing::BytesOf("a"));
    SetTimes(file, 800000000, 0);

    SavedFileTimes saved;
    CopyFileTimes(file, "", saved);
    // A source that cannot be found must not clear or overwrite what the earlier call saved.
    CopyFileTimes(folder.file("missing"), "", saved);
    EXPECT_EQ(saved.lastWrite.tv_sec, 800000000);
}

}  // namespace
}  // namespace quarvel
