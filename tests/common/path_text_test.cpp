/*
 * Checks path and text helpers against fixed examples: shortening a path to a character limit,
 * splitting it into folder and name, ending it with one separator, and trimming blanks and control
 * characters. The path helpers take their separator rules as an argument, so drive-letter and
 * POSIX paths are tested side by side. Each expectation depends on its own call alone.
 */
#include <gtest/gtest.h>

#include "common/path_text.h"

namespace quarvel {
namespace {

struct ShortenCase {
    std::string path;
    std::string expected;
};

class ShortenPathTest : public ::testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenPathTest, FitsTheLabel) {
    EXPECT_EQ(ShortenPath(GetParam().path, 50, kDriveLetterPaths), GetParam().expected);
}

const std::string kLongName(64, 'n');

// In the first case the 35 characters up to "rep", the dots and the 12 of "\summary.xls" make 50.
// A path ending in a separator has an empty name, so only that separator follows the dots.
INSTANTIATE_TEST_SUITE_P(
    DriveLetterPaths, ShortenPathTest,
    ::testing::Values(
        ShortenCase{R"(C:\Data\Projects\2001\Quarterly reports\Northern region\summary.xls)",
                    R"(C:\Data\Projects\2001\Quarterly rep...\summary.xls)"},
        ShortenCase{R"(C:\WINDOWS\TEMP\Some very long folder name for testing purposes\)",
                    R"(C:\WINDOWS\TEMP\Some very long folder name for...\)"},
        ShortenCase{R"(C:\short\file.txt)", R"(C:\short\file.txt)"},
        ShortenCase{"D:\\" + kLongName, "..." + kLongName.substr(64 - 47)},
        // A name of 47 to 50 characters leaves no room for any folder: it is kept whole.
        ShortenCase{R"(C:\folder\)" + std::string(48, 'x'), "..." + std::string(48, 'x')},
        ShortenCase{std::string(60, 'a'), "..." + std::string(47, 'a')}));

TEST(ShortenPathTest, CountsCharactersNotBytes) {
    // 20 two-byte characters in a folder, a short name: the cut must not split a character.
    std::string folder;
    for (int i = 0; i < 40; ++i) folder += "\xC3\xA9";  // é
    std::string shortened = ShortenPath("/" + folder + "/file.txt", 30, kPosixPaths);
    // One slash, 17 characters, three dots and the 9 of "/file.txt" make 30; those 17 characters
    // take 34 bytes.
    EXPECT_EQ(shortened, "/" + folder.substr(0, 2 * 17) + ".../file.txt");
}

TEST(PathPartsTest, SplitsFolderAndName) {
    struct Case {
        std::string path;
        PathRules rules;
        std::string folder;
        std::string name;
    };
    // A root keeps its separator, because "C:" alone means the drive's current folder, as in the
    // third case; other folders lose theirs.
    const Case cases[] = {
        {R"(C:\report.doc)", kDriveLetterPaths, R"(C:\)", "report.doc"},
        {R"(C:\data\report.doc)", kDriveLetterPaths, R"(C:\data)", "report.doc"},
        {R"(C:report.doc)", kDriveLetterPaths, "C:", "report.doc"},
        {R"(\\server\share\a.doc)", kDriveLetterPaths, R"(\\server\share)", "a.doc"},
        {"/report.doc", kPosixPaths, "/", "report.doc"},
        {"/home/me/report.doc", kPosixPaths, "/home/me", "report.doc"},
        {"report.doc", kPosixPaths, "", "report.doc"},
        {"/home/me/", kPosixPaths, "/home/me", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderPart(c.path, c.rules), c.folder) << c.path;
        EXPECT_EQ(FileNamePart(c.path, c.rules), c.name) << c.path;
    }
}

TEST(PathPartsTest, AddsOneTrailingSeparator) {
    EXPECT_EQ(WithTrailingSeparator("/tmp", kPosixPaths), "/tmp/");
    EXPECT_EQ(WithTrailingSeparator("/tmp/", kPosixPaths), "/tmp/");
    EXPECT_EQ(WithTrailingSeparator(R"(C:\)", kDriveLetterPaths), R"(C:\)");
}

TEST(TrimControlTest, RemovesBlanksAndControlsAtBothEnds) {
    EXPECT_EQ(TrimControl(" \t\r\n secret word \x01"), "secret word");
    EXPECT_EQ(TrimControl("   "), "");
    // 0xE9 is negative where char is signed, so a signed comparison with the blank would trim it.
    EXPECT_EQ(TrimControl("\xE9t\xE9"), "\xE9t\xE9");  // high single-byte characters stay
}

}  // namespace
}  // namespace quarvel
