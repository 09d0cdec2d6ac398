#include <filesystem>

#include <gtest/gtest.h>

#include "format/diced_set.h"
#include "jobs/restore_engine.h"
#include "jobs/verify_set.h"
#include "support/set_fixture.h"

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

// Members are found by their exact name first, then by the same name with ".qvl" in any letter
// case, as sets copied from FAT media or made where names ignore case are spelt.
namespace quarvel::testing {
namespace {

struct LookupCase {
    const char* name;
    std::vector<std::string> present;  // entries in the folder
    std::string base;                  // the set's base name in the folder
    int number;
    std::string found;                 // the entry found
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class MemberLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(MemberLookup, FindsTheEntryOrNamesTheExactOne) {
    const LookupCase& c = GetParam();
    if (kOnWindows) GTEST_SKIP() << "names on Windows ignore case: the system finds every spelling itself";
    TempFolder folder;
    for (const std::string& entry : c.present) WriteFileBytes(folder.file(entry), {1});
    EXPECT_EQ(FindDicedMember(folder.file(c.base), c.number), folder.file(c.found));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemberLookup,
    ::testing::Values(
        LookupCase{"exact", {"scan.tif-01.qvl"}, "scan.tif", 1, "scan.tif-01.qvl"},
        LookupCase{"upper case suffix", {"SCAN.TIF-01.QVL"}, "SCAN.TIF", 1, "SCAN.TIF-01.QVL"},
        LookupCase{"mixed case suffix", {"a.b-07.QvL"}, "a.b", 7, "a.b-07.QvL"},
        LookupCase{"exact wins over a case variant", {"a.b-02.QVL", "a.b-02.qvl"}, "a.b", 2, "a.b-02.qvl"},
        LookupCase{"first of two variants in byte order", {"a.b-02.qvL", "a.b-02.QVL"}, "a.b", 2, "a.b-02.QVL"},
        LookupCase{"missing: the exact name", {"a.b-01.qvl"}, "a.b", 2, "a.b-02.qvl"},
        LookupCase{"the base keeps its case", {"SCAN.TIF-01.QVL"}, "scan.tif", 1, "scan.tif-01.qvl"},
        LookupCase{"another number is not a variant", {"a.b-10.QVL"}, "a.b", 1, "a.b-01.qvl"},
        LookupCase{"a longer name is not a variant", {"a.b-01.QVLX"}, "a.b", 1, "a.b-01.qvl"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A whole set renamed to upper case, as FAT media show it, checks and restores like the original.
TEST(MemberLookupJobs, AnUpperCaseSetRestoresWhole) {
    SourceAndSet set(100000);
    const JobState diced = set.dice("secret");
    for (int k = 1; k <= diced.DicedCount; ++k) {
        const std::string member = set.member(k);
        std::filesystem::rename(member, member.substr(0, member.size() - 4) + ".QVL");
    }
    std::filesystem::remove(set.source);

    JobState state = RestorePlanFor(set.base() + "-03.QVL");
    ScriptedDialogue ui;
    ui.texts.push_back("secret");
    ui.answers.push_back(MessageAnswer::No);  // leave the folder closed
    EXPECT_EQ(RestoreFile(state, ui, set.folder.path().string()), JobOutcome::Done);
    EXPECT_EQ(ReadFileBytes(set.source), set.data);
    EXPECT_EQ(state.DicedCount, diced.DicedCount);

    JobState again = RestorePlanFor(set.base() + "-01.QVL");
    ScriptedDialogue quiet;
    quiet.texts.push_back("secret");
    EXPECT_EQ(VerifySet(again, quiet).outcome, JobOutcome::Done);
}

}  // namespace
}  // namespace quarvel::testing
