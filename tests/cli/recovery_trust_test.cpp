// Recovery data stands beside the set, not above it. Data that lies about an intact set (other
// bytes for a diced file with a CRC-32 to match, two names exchanged) is said not to describe
// it, and repair leaves every file as it was; a header with one bit changed is the damaged part,
// not the data, and its set is mended from the data.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "cli/cli_fixture.h"
#include "format/crc32.h"
#include "recovery/par2_judge.h"
#include "support/par2_forge.h"

namespace quarvel::testing {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSlice = 4096;  // an eighth of the 32 KB diced files

struct TrustTest : CliFixture {
    const std::string setFolder = subfolder("set");

    std::string diced(int k) const { return member(k, setFolder); }
    std::vector<std::string> sealing(bool sealed) const {
        return sealed ? std::vector<std::string>{"--password-file", passwordFile("open sesame")} : std::vector<std::string>{};
    }
    void dice(bool sealed, bool recovery) const {
        std::vector<std::string> args{"dice", source, "--size", "32k", "--target", setFolder};
        if (recovery) args.insert(args.end(), {"--recovery", "2"});
        for (const std::string& more : sealing(sealed)) args.push_back(more);
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
    }
    // What a restore of the set gives, into a folder of that name; empty when it fails.
    Bytes restored(bool sealed, const std::string& into) const {
        const std::string out = subfolder(into);
        std::vector<std::string> args{"restore", diced(1), "--target", out, "--quiet"};
        for (const std::string& more : sealing(sealed)) args.push_back(more);
        const CliRun run = RunCli(args);
        return run.status == 0 ? ReadFileBytes(out + "/data.bin") : Bytes{};
    }
    std::map<std::string, Bytes> snapshot() const {
        std::map<std::string, Bytes> files;
        for (const auto& entry : fs::directory_iterator(setFolder)) files[entry.path().string()] = ReadFileBytes(entry.path().string());
        return files;
    }
    void change(int k, size_t at, const Bytes& bytes) const {
        Bytes content = ReadFileBytes(diced(k));
        std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(at));
        WriteFileBytes(diced(k), content);
    }
    void flip(int k, size_t at) const {
        const Bytes content = ReadFileBytes(diced(k));
        change(k, at, Bytes{static_cast<uint8_t>(content[at] ^ 0x10)});
    }
};

Bytes LittleEndian(uint32_t value) {
    return Bytes{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                 static_cast<uint8_t>(value >> 24)};
}

// Stock par2 recovery data for a copy of the set whose diced file 1 carries other bytes, and a
// TotalCrc to match them, beside the real set.
void SubstitutedContent(TrustTest& t) {
    const std::string copy = t.subfolder("copy");
    for (int k = 1; k <= 4; ++k) fs::copy_file(t.diced(k), copy + "/" + fs::path(t.diced(k)).filename().string());
    Bytes first = ReadFileBytes(copy + "/data.bin-01.qvl");
    for (size_t i = 1000; i < 2000; ++i) first[i] ^= 0x55;
    Crc32 whole;
    whole.update(first.data() + 271, first.size() - 271);
    for (int k = 2; k <= 4; ++k) {
        const Bytes next = ReadFileBytes(t.diced(k));
        whole.update(next.data(), next.size());
    }
    const Bytes crc = LittleEndian(whole.value());
    std::copy(crc.begin(), crc.end(), first.begin() + 12);
    WriteFileBytes(copy + "/data.bin-01.qvl", first);
    ASSERT_EQ(RunPar2(copy, "create -q -q -s4096 -r50 data.bin.par2 data.bin-01.qvl data.bin-02.qvl data.bin-03.qvl data.bin-04.qvl"), 0);
    for (const auto& entry : fs::directory_iterator(copy))
        if (entry.path().extension() == ".par2") fs::copy_file(entry.path(), t.setFolder + "/" + entry.path().filename().string());
}

// The set's recovery data with the names of diced files 2 and 3 exchanged.
void ExchangedNames(TrustTest& t) {
    Par2Forge forge(kSlice);
    forge.file("data.bin-01.qvl", ReadFileBytes(t.diced(1)))
        .file("data.bin-02.qvl", ReadFileBytes(t.diced(3)))
        .file("data.bin-03.qvl", ReadFileBytes(t.diced(2)))
        .file("data.bin-04.qvl", ReadFileBytes(t.diced(4)));
    WriteFileBytes(t.setFolder + "/data.bin.par2", forge.index());
}

struct Lie {
    const char* name;
    bool sealed;
    bool ownRecovery;                         // diced with recovery data of its own
    std::function<void(TrustTest&)> plant;    // the lie, in the data or in the header
    std::vector<int> damaged;                 // diced files the data rightly finds damaged; none: the set is intact
};

class Lies : public TrustTest, public ::testing::WithParamInterface<Lie> {};

TEST_P(Lies, TheSetsOwnWordStandsAndOnlyItsDamageIsMended) {
    const Lie& lie = GetParam();
    if (!Par2Available()) GTEST_SKIP() << "par2 makes the attacker's data";
    dice(lie.sealed, lie.ownRecovery);
    lie.plant(*this);
    const std::map<std::string, Bytes> before = snapshot();

    // Before any repair, a damaged set never restores, whatever its header stores.
    if (!lie.damaged.empty()) EXPECT_TRUE(restored(lie.sealed, "before").empty());
    const CliRun verify = RunCli({"verify", diced(1)});
    const CliRun repair = RunCli({"repair", diced(1)});
    if (lie.damaged.empty()) {
        EXPECT_NE(verify.err.find("does not describe it"), std::string::npos) << verify.err;
        EXPECT_EQ(repair.status, 1) << repair.out;
        EXPECT_NE(repair.err.find("does not describe it"), std::string::npos) << repair.err;
        EXPECT_TRUE(snapshot() == before);
    } else {
        EXPECT_EQ(verify.status, 1) << verify.out;
        for (int k : lie.damaged)
            EXPECT_NE(verify.err.find("Damaged diced file: \"" + diced(k) + "\""), std::string::npos) << verify.err;
        EXPECT_EQ(repair.status, 0) << repair.err;
        EXPECT_NE(repair.out.find("Rebuilt: " + diced(1)), std::string::npos) << repair.out;
        // Checked against the header the data gave it, the set keeps what it replaced aside.
        const std::string kept = "Kept aside: ";
        const size_t at = repair.out.find(kept);
        const size_t end = repair.out.find(
            " (the damaged " + std::filesystem::path(diced(1)).filename().string() + ")\n", at);
        ASSERT_TRUE(at != std::string::npos && end != std::string::npos) << repair.out;
        const std::string aside = repair.out.substr(at + kept.size(), end - at - kept.size());
        EXPECT_TRUE(Exists(aside) && ReadFileBytes(aside) == before.at(diced(1)));
    }
    EXPECT_TRUE(restored(lie.sealed, "after") == data);
}

INSTANTIATE_TEST_SUITE_P(
    All, Lies,
    ::testing::Values(Lie{"SubstitutedContentWithItsCrc", false, false, SubstitutedContent, {}},
                      Lie{"ExchangedNames", false, false, ExchangedNames, {}},
                      Lie{"ExchangedNamesSealed", true, false, ExchangedNames, {}},
                      Lie{"TotalCrcBitFlipped", false, true, [](TrustTest& t) { t.flip(1, 13); }, {1}},
                      Lie{"HasPasswordBitFlipped", false, true, [](TrustTest& t) { t.flip(1, 27); }, {1}},
                      Lie{"TotalCrcZeroedAndAnotherDamaged", false, true,
                          [](TrustTest& t) {
                              t.change(1, 12, LittleEndian(0));
                              t.flip(3, 5000);
                          },
                          {1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvel::testing
