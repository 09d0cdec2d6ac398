// Recovery data is input from anywhere: a hostile .par2 beside a set, its packets' MD5s right,
// never makes repair write anything but the set's own diced files, never makes it call a damaged
// set intact, and costs no more than reading it.
#include <filesystem>
#include <functional>
#include <map>

#include "cli/cli_fixture.h"
#include "support/par2_forge.h"

namespace quarvel::testing {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSlice = 4096;  // an eighth of the 32 KB diced files

// The set diced into a folder of its own, with the folder around it to show what is written.
struct HostileRecoveryTest : CliFixture {
    const std::string setFolder = subfolder("set");
    const std::string base = setFolder + "/data.bin";

    void SetUp() override {
        const CliRun run = RunCli({"dice", source, "--size", "32k", "--target", setFolder});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    std::string diced(int k) const { return member(k, setFolder); }
    // The set's diced files, each described from its bytes.
    Par2Forge genuine() const {
        Par2Forge forge(kSlice);
        for (int k = 1; k <= 4; ++k) forge.file("data.bin-0" + std::to_string(k) + ".qvl", ReadFileBytes(diced(k)));
        return forge;
    }
    // Every regular file under the fixture's folder, with its bytes.
    std::map<std::string, Bytes> snapshot() const {
        std::map<std::string, Bytes> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
            if (entry.is_regular_file()) files[entry.path().string()] = ReadFileBytes(entry.path().string());
        return files;
    }
};

struct Hostile {
    const char* name;
    // Writes the .par2 (and whatever else the attack needs) beside the set.
    std::function<void(HostileRecoveryTest&)> plant;
    int repairStatus;
    const char* says;  // on the error stream of repair and verify
};

class HostileFiles : public HostileRecoveryTest, public ::testing::WithParamInterface<Hostile> {};

void WriteIndex(HostileRecoveryTest& t, const Bytes& bytes) { WriteFileBytes(t.base + ".par2", bytes); }

// The attacker's bytes under a name of theirs, described under the name of a file to take over.
void TakeOver(HostileRecoveryTest& t, const std::string& victim) {
    const Bytes theirs = RandomBytes(5000, 99);
    WriteFileBytes(t.setFolder + "/evil.bin", theirs);
    WriteIndex(t, t.genuine().file(victim, theirs).index());
}

// The set's diced files described in slices of sliceSize (their checksums only counted, the
// reader never gets to them), diced file 3 damaged so that its slices would be looked at.
void SlicedAt(HostileRecoveryTest& t, uint64_t sliceSize, uint64_t claimedLength = 0) {
    Par2Forge forge(sliceSize);
    for (int k = 1; k <= 4; ++k) {
        ForgedFile file = Describe("data.bin-0" + std::to_string(k) + ".qvl", ReadFileBytes(t.diced(k)), 4096);
        if (k == 2 && claimedLength != 0) file.description.length = claimedLength;
        file.checksums.resize(static_cast<size_t>((file.description.length + sliceSize - 1) / sliceSize));
        forge.file(file);
    }
    WriteIndex(t, forge.index());
    Bytes third = ReadFileBytes(t.diced(3));
    third[100] ^= 1;
    WriteFileBytes(t.diced(3), third);
}

TEST_P(HostileFiles, WriteNothingAndSayWhy) {
    const Hostile& hostile = GetParam();
    WriteFileBytes(folder.file("x"), BytesOf("a file beside the set's folder"));
    WriteFileBytes(setFolder + "/notes.txt", BytesOf("the user's notes"));
    hostile.plant(*this);
    const std::map<std::string, Bytes> before = snapshot();

    const CliRun repair = RunCli({"repair", diced(1)});
    EXPECT_EQ(repair.status, hostile.repairStatus) << repair.err;
    EXPECT_NE(repair.err.find(hostile.says), std::string::npos) << repair.err;
    EXPECT_EQ(repair.err.find('\x1b'), std::string::npos) << repair.err;
    EXPECT_TRUE(snapshot() == before);
    const CliRun verify = RunCli({"verify", diced(4)});
    EXPECT_NE(verify.err.find(hostile.says), std::string::npos) << verify.err;
}

INSTANTIATE_TEST_SUITE_P(
    All, HostileFiles,
    ::testing::Values(
        Hostile{"DescribesAFileBesideTheSet", [](auto& t) { TakeOver(t, "notes.txt"); }, 0,
                "also lists \"notes.txt\", which is not part of this set: it is left alone."},
        Hostile{"DescribesTheIndex", [](auto& t) { TakeOver(t, "data.bin.par2"); }, 0, "also lists \"data.bin.par2\""},
        Hostile{"DescribesAPathUpward", [](auto& t) { TakeOver(t, "../x"); }, 0, "also lists \"../x\""},
        Hostile{"DescribesAnAbsolutePath", [](auto& t) { TakeOver(t, t.folder.file("x")); }, 0, "which is not part"},
        Hostile{"DescribesANameWithEscapes", [](auto& t) { TakeOver(t, "x\x1b]0;PWNED\a"); }, 0,
                "also lists \"x\\033]0;PWNED\\a\""},
        Hostile{"ListsNoFilesWhileOneIsMissing",
                [](auto& t) {
                    WriteIndex(t, t.genuine().listOnly({}).index());
                    fs::remove(t.diced(3));
                },
                1, "does not describe it: it does not list \"data.bin-01.qvl\"."},
        Hostile{"ListsADicedFileTwice",
                [](auto& t) {
                    ForgedFile twin = Describe("data.bin-02.qvl", RandomBytes(32768, 5), kSlice);
                    WriteIndex(t, t.genuine().file(twin).index());
                    fs::remove(t.diced(2));
                },
                1, "it lists \"data.bin-02.qvl\" twice."},
        Hostile{"ListsADicedFileBeyondTheSet",
                [](auto& t) { WriteIndex(t, t.genuine().file("data.bin-05.qvl", RandomBytes(1000, 5)).index()); }, 1,
                "it lists \"data.bin-05.qvl\", the set has 4 diced files."},
        Hostile{"SlicesOfAGibibyte", [](auto& t) { SlicedAt(t, uint64_t{1} << 30); }, 1, "damaged or incomplete"},
        Hostile{"SlicesOfTwoToThe62", [](auto& t) { SlicedAt(t, uint64_t{1} << 62); }, 1, "damaged or incomplete"},
        Hostile{"AFileOf64GiBInSlicesOf4GiB", [](auto& t) { SlicedAt(t, uint64_t{4} << 30, uint64_t{64} << 30); }, 1,
                "damaged or incomplete"},
        Hostile{"AFileLengthThatWraps",
                [](auto& t) {
                    // Rounded up to whole slices, the length wraps to none at all.
                    ForgedFile wrapping = Describe("data.bin-02.qvl", ReadFileBytes(t.diced(2)), kSlice);
                    wrapping.description.length = ~uint64_t{0};
                    wrapping.checksums.clear();
                    Par2Forge forge(kSlice);
                    for (int k : {1, 3, 4}) forge.file("data.bin-0" + std::to_string(k) + ".qvl", ReadFileBytes(t.diced(k)));
                    WriteIndex(t, forge.file(wrapping).index());
                    fs::remove(t.diced(2));
                },
                1, "damaged or incomplete"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name of the set's form beyond its count is no diced file of the set: a copy of diced file 3
// there serves the repair by being read, and stays where it is.
TEST_F(HostileRecoveryTest, AFileBeyondTheCountIsOnlyRead) {
    WriteIndex(*this, genuine().index());
    const Bytes third = ReadFileBytes(diced(3));
    const std::string beyond = setFolder + "/data.bin-50.qvl";
    fs::rename(diced(3), beyond);

    const CliRun repair = RunCli({"repair", diced(1)});
    ASSERT_EQ(repair.status, 0) << repair.err;
    EXPECT_EQ(repair.out, "Put back: " + diced(3) + "\nRepaired: the set passes its own check.\n");
    EXPECT_TRUE(ReadFileBytes(diced(3)) == third);
    ASSERT_TRUE(fs::exists(beyond));
    EXPECT_TRUE(ReadFileBytes(beyond) == third);
}

}  // namespace
}  // namespace quarvel::testing
