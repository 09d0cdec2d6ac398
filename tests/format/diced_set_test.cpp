#include <gtest/gtest.h>

#include "format/diced_set.h"

namespace quarvel {
namespace {

TEST(DicedNameTest, NumbersHaveTwoDigitsAndTheSuffixSevenCharacters) {
    const std::pair<int, std::string> cases[] = {
        {1, "report.doc-01.qvl"}, {9, "report.doc-09.qvl"}, {10, "report.doc-10.qvl"}, {99, "report.doc-99.qvl"}};
    for (const auto& [number, expected] : cases) {
        std::string name = MakeDicedName("report.doc", number);
        EXPECT_EQ(name, expected);
        EXPECT_EQ(name.size() - std::string("report.doc").size(), size_t(kDicedSuffixLength));
    }
    EXPECT_EQ(MakeDicedName("/data/a b", 100), "/data/a b-100.qvl");
}

// The window and the command line both take a set's name from any member this one way.
TEST(DicedNameTest, TheBaseOfASetIsAMemberLessItsLastSevenCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"/sets/report.dat-03.qvl", "/sets/report.dat"},
        {"/sets/report.dat-12.QVL", "/sets/report.dat"},  // the suffix is not looked at
        {"/sets/notes.txt", "/sets/no"},
        {"abc", ""},  // shorter than the suffix
        {"/sets/\xC3\xA9t\xC3\xA9-01.qvl", "/sets/\xC3\xA9t\xC3\xA9"},  // characters, not bytes
        {"/sets/ab-\xC3\xA9" "1.qvl", "/sets/ab"},  // a two-byte character inside the suffix
    };
    for (const auto& [member, base] : cases) EXPECT_EQ(DicedBaseOf(member), base) << member;
}

}  // namespace
}  // namespace quarvel
