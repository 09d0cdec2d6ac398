/*
 * Checks that free space is positive for an existing folder and -1 for an unknown or empty path,
 * and that the temporary folder ends in the platform's separator.
 */
#include <gtest/gtest.h>

#include "files/disk_space.h"
#include "common/path_text.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

TEST(FreeSpaceTest, ReportsTheVolumeOfAnExistingPath) {
    testing::TempFolder folder;
    EXPECT_GT(FreeSpace(folder.path().string()), 0);
}

TEST(FreeSpaceTest, UnknownPathCannotBeQueried) {
    EXPECT_EQ(FreeSpace("/no/such/folder/anywhere"), -1);
    EXPECT_EQ(FreeSpace(""), -1);
}

TEST(TempFolderTest, EndsWithASeparator) {
    std::string folder = GetTempFolder();
    // Calling back() on an empty string is undefined, so this check must stop the test first.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), NativePaths().separator);
}

}  // namespace
}  // namespace quarvel
