// Recovery data is input from anywhere: a hostile .par2 beside a set, its packets' MD5s right,
// never makes repair write anything but the set's own diced files, never makes it call a damaged
// set intact, and costs no more than reading it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "cli/cli_fixture.h"
#include "recovery/recovery_layout.h"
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

// The set's diced files in slices of 224 MiB, and sixteen files beside it each described as
// one byte: each would take a slice of zeros hashed to pad it, were the padding not bounded by
// the bytes the check reads (the fuzz run's time limit holds that; the check's test counts them).
void FewBytesInHugeSlices(HostileRecoveryTest& t) {
    Par2Forge forge(recovery::kLargestSliceSize);
    for (int k = 1; k <= 4; ++k) {
        ForgedFile file = Describe("data.bin-0" + std::to_string(k) + ".qvl", ReadFileBytes(t.diced(k)), kSlice);
        file.checksums.resize(1);
        forge.file(file);
    }
    for (uint32_t k = 0; k < 16; ++k) {
        const std::string name = "junk-" + std::to_string(k);
        WriteFileBytes(t.setFolder + "/" + name, RandomBytes(1000, k));
        forge.file(Describe(name, RandomBytes(1, k), kSlice));
    }
    WriteIndex(t, forge.index());
}

// The set in slices of 16 bytes with a recovery slice for each of diced file 3's (gone): 2,048
// missing of about 8,000, a solve of minutes and of 25 MB of matrices.
void SixteenByteSlices(HostileRecoveryTest& t) {
    Par2Forge forge(16);
    for (int k = 1; k <= 4; ++k) forge.file("data.bin-0" + std::to_string(k) + ".qvl", ReadFileBytes(t.diced(k)));
    Bytes index = forge.index();
    for (uint32_t exponent = 0; exponent < 2048; ++exponent) {
        Bytes body;
        recovery::PutLittleEndian(body, exponent, 4);
        const Bytes data = RandomBytes(16, exponent);
        body.insert(body.end(), data.begin(), data.end());
        const Bytes packet = forge.packet(recovery::kRecoverySlicePacket, body);
        index.insert(index.end(), packet.begin(), packet.end());
    }
    WriteIndex(t, index);
    fs::remove(t.diced(3));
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
                1, "damaged or incomplete"},
        Hostile{"AFewBytesInSlicesOf224MiB", FewBytesInHugeSlices, 0, "also lists \"junk-0\""},
        Hostile{"SlicesOf16Bytes", SixteenByteSlices, 1, "a repair rebuilds at most"}),
    [](const auto& info) { return std::string(info.param.name); });

// Slices of 100 bytes, diced files 1 to 3 lost: 984 missing slices of 1,004, within the solve's
// steps, whose three matrices of 984 by 984 entries (5.5 MiB) the memory cap must hold beside
// the rebuild's least: a cap above that least but below the matrices is refused, and nothing is
// written.
TEST_F(HostileRecoveryTest, TheSolvesMatricesCountAgainstTheMemoryCap) {
    Par2Forge forge(100);
    for (int k = 1; k <= 4; ++k) forge.file("data.bin-0" + std::to_string(k) + ".qvl", ReadFileBytes(diced(k)));
    Bytes index = forge.index();
    for (uint32_t exponent = 0; exponent < 984; ++exponent) {
        Bytes body;
        recovery::PutLittleEndian(body, exponent, 4);
        body.resize(4 + 100, static_cast<uint8_t>(exponent));
        const Bytes packet = forge.packet(recovery::kRecoverySlicePacket, body);
        index.insert(index.end(), packet.begin(), packet.end());
    }
    WriteIndex(*this, index);
    for (int k = 1; k <= 3; ++k) fs::remove(diced(k));
    const std::map<std::string, Bytes> before = snapshot();

    const CliRun repair = RunCli({"repair", diced(4), "--memory", std::to_string(recovery::SmallestMemoryCap(100) + 100'000)});
    EXPECT_NE(repair.status, 0);
    EXPECT_NE(repair.err.find("is too small for this recovery data: it takes at least 5.6 MiB."), std::string::npos) << repair.err;
    EXPECT_TRUE(snapshot() == before);
}

// Recovery files grown with 64 MiB of packets the set does not use: the reader passes over them,
// and a check takes the memory of a small set, not of its files.
struct Ballast {
    const char* name;
    std::function<Bytes(const HostileRecoveryTest&)> packet;  // one of them, repeated
};

class BallastFiles : public HostileRecoveryTest, public ::testing::WithParamInterface<Ballast> {};

TEST_P(BallastFiles, KeepNoneOfIt) {
    {
        // Written a packet at a time: a command started from a large test process would count
        // the test's memory in its own until it starts.
        const Bytes packet = GetParam().packet(*this);
        const Bytes index = genuine().index();
        std::ofstream out(base + ".par2", std::ios::binary);
        out.write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.size()));
        for (size_t written = 0; written < (size_t{64} << 20); written += packet.size())
            out.write(reinterpret_cast<const char*>(packet.data()), static_cast<std::streamsize>(packet.size()));
        ASSERT_TRUE(out.good());
    }

    const CliRun verify = RunCli({"verify", diced(1)});
    EXPECT_EQ(verify.status, 0) << verify.err;
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(PeakOfCommands(), 32 * 1024);
#endif
}

// A set of someone else's: its ID and a name of its own.
Par2Forge Unrelated() {
    Par2Forge forge(kSlice);
    forge.file("other.bin", RandomBytes(100, 3));
    return forge;
}

INSTANTIATE_TEST_SUITE_P(
    All, BallastFiles,
    ::testing::Values(
        Ballast{"UnknownPackets",
                [](const auto&) {
                    const recovery::PacketType unknown{'P', 'A', 'R', ' ', '2', '.', '0', '\0', 'U', 'n', 'k', 'n', 'o', 'w', 'n', '\0'};
                    return Unrelated().packet(unknown, {});
                }},
        Ballast{"TinyRecoverySlicesOfAnotherSet",
                [](const auto&) { return Unrelated().packet(recovery::kRecoverySlicePacket, Bytes(8, 1)); }},
        Ballast{"LongNamesOfAnotherSet",
                [](const auto&) {
                    ForgedFile file = Describe(std::string(60000, 'n'), RandomBytes(100, 4), kSlice);
                    return Unrelated().packet(recovery::kFileDescriptionPacket, recovery::FileDescriptionBody(file.description));
                }},
        Ballast{"RepeatedPacketsOfTheSet",
                [](const HostileRecoveryTest& t) {
                    return t.genuine().packet(recovery::kRecoverySlicePacket, Bytes(8, 1));
                }}),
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
