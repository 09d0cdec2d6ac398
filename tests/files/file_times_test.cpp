/*
 * Checks that CopyFileTimes carries file times exactly, both directly and by way of a
 * SavedFileTimes filled in one call and used in a later one. An empty target means save only, and
 * an empty source means use what was saved. Setting and reading times goes through the platform
 * helpers, so the same tests run on Linux and Windows; the creation time is checked on Windows
 * alone.
 */
#include <gtest/gtest.h>

#include "files/file_times.h"
#include "support/platform_files.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::AccessTimeOf;
using testing::ModificationTimeOf;

bool Same(timespec a, timespec b) { return testing::SameTime(a, b); }
timespec ModificationTime(const std::string& path) { return ModificationTimeOf(path); }
timespec AccessTime(const std::string& path) { return AccessTimeOf(path); }

// Nanoseconds in whole hundreds: Windows counts file times in 100 ns.
void SetTimes(const std::string& path, time_t seconds, long nanoseconds) {
    // The access time goes first and lies 100 seconds before the modification time, so that mixing
    // up the two would show.
    testing::SetTimesOf(path, timespec{seconds - 100, nanoseconds}, timespec{seconds, nanoseconds});
}

TEST(FileTimesTest, CarriesBothTimesToTheNanosecond) {
    testing::TempFolder folder;
    const std::string from = folder.file("from"), to = folder.file("to");
    testing::WriteFileBytes(from, testing::BytesOf("a"));
    testing::WriteFileBytes(to, testing::BytesOf("b"));
    // 123456700 is a whole number of 100 ns steps, so both systems can store it exactly, while a
    // copy cut to microseconds would give 123456000.
    SetTimes(from, 1000000000, 123456700);

    SavedFileTimes saved;
    CopyFileTimes(from, to, saved);
    EXPECT_TRUE(Same(ModificationTime(to), ModificationTime(from)));
    EXPECT_TRUE(Same(AccessTime(to), AccessTime(from)));
    // Comparing with the number itself also catches the case where the source never got the time
    // it was meant to have.
    EXPECT_EQ(ModificationTime(to).tv_nsec, 123456700);
}

TEST(FileTimesTest, SavedTimesGoOnALaterFile) {
    testing::TempFolder folder;
    const std::string first = folder.file("first"), second = folder.file("second");
    testing::WriteFileBytes(first, testing::BytesOf("a"));
    testing::WriteFileBytes(second, testing::BytesOf("b"));
    SetTimes(first, 900000000, 500);

    SavedFileTimes saved;
    CopyFileTimes(first, "", saved);
    // If the next call read the first file again instead of using the saved times, the second file
    // would get 1200000000.
    SetTimes(first, 1200000000, 700);  // the file changes after its times were saved
    CopyFileTimes("", second, saved);
    EXPECT_EQ(ModificationTime(second).tv_sec, 900000000);
    EXPECT_EQ(ModificationTime(second).tv_nsec, 500);
}

TEST(FileTimesTest, MissingSourceKeepsTheSavedTimes) {
    testing::TempFolder folder;
    const std::string file = folder.file("file");
    testing::WriteFileBytes(file, testing::BytesOf("a"));
    SetTimes(file, 800000000, 0);

    SavedFileTimes saved;
    CopyFileTimes(file, "", saved);
    // The failed lookup must leave the saved times alone, so the value from the call before is
    // still there.
    CopyFileTimes(folder.file("missing"), "", saved);
    EXPECT_EQ(saved.lastWrite.tv_sec, 800000000);
}

// Windows keeps a settable creation time, and it travels with the other two.
TEST(FileTimesTest, CarriesTheCreationTimeOnWindows) {
    if (!testing::kOnWindows) GTEST_SKIP() << "Linux keeps no settable creation time";
    if (testing::RunningUnderWine()) GTEST_SKIP() << "Wine cannot set a creation time";
    testing::TempFolder folder;
    const std::string from = folder.file("from"), to = folder.file("to");
    testing::WriteFileBytes(from, testing::BytesOf("a"));
    testing::WriteFileBytes(to, testing::BytesOf("b"));
    SetTimes(from, 1000000000, 300);  // creation = access = 999999900 s

    SavedFileTimes saved;
    CopyFileTimes(from, to, saved);
    EXPECT_TRUE(Same(testing::CreationTimeOf(to), testing::CreationTimeOf(from)));
    // 1000000000 less 100 seconds. Without this check, two files with equal but wrong creation
    // times would pass.
    EXPECT_EQ(testing::CreationTimeOf(to).tv_sec, 999999900);
}

}  // namespace
}  // namespace quarvel
