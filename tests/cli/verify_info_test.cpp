#include <filesystem>
#include <fstream>

#include "cli/cli_fixture.h"
#include "cli/crc_text.h"
#include "format/crc32_file.h"
#include "format/diced_header.h"

namespace quarvel::testing {
namespace {

// A check restores nothing: it says what the set is.
constexpr const char* kCorrupted =
    "quarvel-cli: Warning! The set is corrupted: it does not give back the file it was diced from.\n";

struct VerifyInfoTest : CliFixture {
    std::string okLine() const {
        return "OK: 4 diced files, 100000 bytes, CRC-32 " + cli::CrcHex(FileCrc(source, 0)) + "\n";
    }
};

TEST_F(VerifyInfoTest, VerifiesAWholeSetWithoutWritingAnything) {
    diceSource();
    const CliRun run = RunCli({"verify", member(4)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, okLine());
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 5);  // data.bin and its set
}

TEST_F(VerifyInfoTest, VerifiesASealedSetWithItsPasswordOnly) {
    diceSource({"--password-file", passwordFile("right one")});
    const CliRun wrong = RunCli({"verify", member(1), "--password-file", passwordFile("wrong one")});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "quarvel-cli: Bad Password.\n");
    const CliRun right = RunCli({"verify", member(1), "--password-file", passwordFile("right one")});
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_EQ(right.out, okLine());
}

// A member named with a character of two bytes in its suffix still belongs to its set: the
// suffix is seven characters, as in the window.
TEST_F(VerifyInfoTest, TakesTheSetOfAMemberWithAWideCharacterInItsSuffix) {
    diceSource();
    const std::string oddName = folder.file("data.bin-\xC3\xA9" "1.qvl");
    std::filesystem::copy_file(member(2), oddName);
    const CliRun run = RunCli({"verify", oddName});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, okLine());
}

// Damage done to a member of the set, and the member the lengths point at (0: they cannot tell).
struct Damage {
    const char* what;
    int member;
    std::streamoff offset;   // where to write, -1 for the end
    size_t length;           // how many bytes to write there
    int namedMember;
};

TEST_F(VerifyInfoTest, ReportsADamagedSetAndNamesTheMemberWhenTheLengthsTell) {
    const Damage cases[] = {
        {"a byte changed in a middle member", 3, 1000, 1, 0},
        {"a middle member grown", 2, -1, 10, 2},
        {"the last member longer than diced file 1", 4, -1, 40000, 4},
    };
    for (const Damage& damage : cases) {
        diceSource();
        {
            std::fstream file(member(damage.member), std::ios::in | std::ios::out | std::ios::binary);
            if (damage.offset < 0) file.seekp(0, std::ios::end); else file.seekp(damage.offset);
            const Bytes junk(damage.length, 0xA5);
            file.write(reinterpret_cast<const char*>(junk.data()), static_cast<std::streamsize>(junk.size()));
        }
        const CliRun run = RunCli({"verify", member(1)});
        EXPECT_EQ(run.status, 1) << damage.what;
        EXPECT_EQ(run.out, "") << damage.what;
        const std::string named =
            damage.namedMember > 0 ? "quarvel-cli: Damaged diced file: \"" + member(damage.namedMember) +
                                         "\". Its length does not fit the set.\n"
                                   : "";
        EXPECT_EQ(run.err, kCorrupted + named) << damage.what;
    }
}

TEST_F(VerifyInfoTest, ShowsTheHeaderAndEveryMemberMarkingMissingOnes) {
    diceSource({"--password-file", passwordFile("secret")});
    std::filesystem::remove(member(3));
    const CliRun run = RunCli({"info", member(2)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "File count: 4\n"
                       "Total size: 100000 bytes\n"
                       "CRC-32: " + cli::CrcHex(FileCrc(source, 0)) + "\n"
                       "Password: yes\n"
                       "Diced file 1: " + member(1) + ", 32768 bytes\n"
                       "Diced file 2: " + member(2) + ", 32768 bytes\n"
                       "Diced file 3: " + member(3) + ", missing\n"
                       "Diced file 4: " + member(4) + ", 1967 bytes\n");
}

TEST_F(VerifyInfoTest, RefusesAFileThatIsNotADicedFileOne) {
    WriteFileBytes(folder.file("notes.txt-01.qvl"), BytesOf("qvl, but not ours"));
    for (const char* command : {"info", "verify", "restore"}) {
        const CliRun run = RunCli({command, folder.file("notes.txt-01.qvl")});
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_EQ(run.err, "quarvel-cli: Not a Quarvel File.\n") << command;
    }
    EXPECT_FALSE(Exists(folder.file("notes.txt")));
}

// Diced file 1 with a large set's mark whose size fields do not check out: every command calls
// it damage (never "not ours", never a size to act on), and nothing is restored.
TEST_F(VerifyInfoTest, CallsALargeSetHeaderWithDamagedSizesDamage) {
    diceSource();
    {
        std::fstream file(member(1), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(17);
        file.put('2');  // the large set's mark over the zeros of a small set's reserved bytes
    }
    std::filesystem::remove(source);
    const std::string damaged =
        "quarvel-cli: Damaged diced file: \"" + member(1) + "\". Its header is damaged.\n";
    for (const char* command : {"info", "verify", "restore"}) {
        const CliRun run = RunCli({command, member(1)});
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_EQ(run.err, damaged) << command;
    }
    EXPECT_FALSE(Exists(source));
}

// The large set's header claims 2^62 bytes of diced files of 32 KB, its extension's CRC-32 right,
// and diced file 3 is a sparse 4 GiB: the header is damage, said at once, and nothing is written.
TEST_F(VerifyInfoTest, CallsAForgedLargeHeaderDamageWithoutReadingItsSparseMembers) {
    diceSource();
    Bytes first = ReadFileBytes(member(1));
    DicedHeader header = DecodeDicedHeader(first.data(), first.size());
    header.FormatMark = {'f', '2'};
    header.TotalSize = int64_t{1} << 62;
    header.DiceSize = 32768;
    const DicedHeaderBytes forged = EncodeDicedHeader(header);
    std::copy(forged.begin(), forged.end(), first.begin());
    WriteFileBytes(member(1), first);
    std::filesystem::resize_file(member(3), uintmax_t{1} << 32);
    std::filesystem::remove(source);
    const std::string damaged =
        "quarvel-cli: Damaged diced file: \"" + member(1) + "\". Its header is damaged.\n";
    const CliRun verify = RunCli({"verify", member(1)});
    EXPECT_EQ(verify.status, 1);
    EXPECT_EQ(verify.err, kCorrupted + damaged);
    const CliRun restore = RunCli({"restore", member(1)});
    EXPECT_EQ(restore.status, 1);
    EXPECT_EQ(restore.err, damaged);
    EXPECT_EQ(restore.out + verify.out, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 4);  // the set alone
}

// A set renamed to upper case, as FAT media and other systems show it: each command finds its
// members by the same name with the suffix in any letter case.
TEST_F(VerifyInfoTest, FindsTheMembersOfAnUpperCaseSet) {
    diceSource();
    std::vector<std::string> upper;
    for (int k = 1; k <= 4; ++k) {
        upper.push_back(folder.file("data.bin-0" + std::to_string(k) + ".QVL"));
        std::filesystem::rename(member(k), upper.back());
    }
    const CliRun info = RunCli({"info", upper[1]});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("Diced file 4: " + upper[3] + ", 1967 bytes\n"), std::string::npos) << info.out;
    const CliRun verify = RunCli({"verify", upper[2]});
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_EQ(verify.out, okLine());
    std::filesystem::remove(source);
    const CliRun restore = RunCli({"restore", upper[3]});
    EXPECT_EQ(restore.status, 0) << restore.err;
    EXPECT_EQ(ReadFileBytes(source), data);
}

}  // namespace
}  // namespace quarvel::testing
