// Damage scenarios a careful user meets, each on a fresh small set, repaired by quarvel-cli and,
// where par2 can tell the same, by par2 on a copy: recovery data never brings back the wrong
// file, misplaced diced files are put back without using recovery data, and a rebuilt set that
// fails its own check leaves everything as it was.
#include <filesystem>
#include <functional>
#include <sys/wait.h>

#include "cli/cli_fixture.h"
#include "recovery/par2_judge.h"

namespace quarvel::testing {
namespace {

namespace fs = std::filesystem;

struct ScenarioTest : CliFixture {
    const Bytes other = RandomBytes(kSourceSize, 8);  // another file of the same name and size

    // Dices content as data.bin; returns it.
    Bytes dice(const Bytes& content, const std::vector<std::string>& extra) const {
        WriteFileBytes(source, content);
        diceSource(extra);
        return content;
    }
    bool hasVolume(const std::string& prefix) const {
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
        return false;
    }
    int par2(const std::string& folderPath, const std::string& arguments) const { return RunPar2(folderPath, arguments); }
    // What a restore gives, the source moved away first; empty when it fails.
    Bytes restored(const std::string& from) const {
        const std::string base = from + "/data.bin";
        fs::remove(base);
        const CliRun run = RunCli({"restore", base + "-01.qvl", "--quiet"});
        return run.status == 0 ? ReadFileBytes(base) : Bytes{};
    }
};

struct Scenario {
    const char* name;
    std::function<Bytes(ScenarioTest&)> make;  // dices and damages; returns the set's source bytes
    int status;                                // of repair
    const char* says;                          // on repair's output or error stream
    bool restores;                             // a restore after the repair gives the set's source
    const char* par2Repair;                    // the same with par2 on a copy ("" where par2 cannot tell)
};

class Scenarios : public ScenarioTest, public ::testing::WithParamInterface<Scenario> {};

void Swap(const std::string& a, const std::string& b) {
    fs::rename(a, a + ".swap");
    fs::rename(b, a);
    fs::rename(a + ".swap", b);
}

TEST_P(Scenarios, RepairNeverBringsBackTheWrongFile) {
    const Scenario& scenario = GetParam();
    const Bytes source = scenario.make(*this);
    const Bytes expected = scenario.restores ? source : Bytes{};
    const std::string copy = subfolder("copy");
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), copy + "/" + entry.path().filename().string());

    const CliRun repair = RunCli({"repair", member(1)});
    EXPECT_EQ(repair.status, scenario.status) << repair.err;
    EXPECT_NE((repair.out + repair.err).find(scenario.says), std::string::npos) << repair.out << repair.err;
    EXPECT_TRUE(restored(folder.path().string()) == expected);
    EXPECT_TRUE(KeptCopiesIn(folder.path().string()).empty());

    if (!Par2Available() || *scenario.par2Repair == '\0') return;
    par2(copy, std::string("repair -q ") + scenario.par2Repair);
    EXPECT_TRUE(restored(copy) == expected);
}

INSTANTIATE_TEST_SUITE_P(
    All, Scenarios,
    ::testing::Values(
        // A set diced anew under the same name: the old recovery files go with the old set.
        Scenario{"StaleAfterADiceWithoutRecovery",
                 [](ScenarioTest& t) {
                     t.dice(t.data, {"--recovery", "3"});
                     const Bytes now = t.dice(t.other, {});
                     fs::remove(t.member(2));
                     return now;
                 },
                 1, "No recovery data for this set", false, "data.bin.par2"},
        Scenario{"StaleAfterADiceWithLessRecovery",
                 [](ScenarioTest& t) {
                     t.dice(t.data, {"--recovery", "3"});
                     const Bytes now = t.dice(t.other, {"--recovery", "1"});
                     EXPECT_FALSE(t.hasVolume("data.bin.vol08") || t.hasVolume("data.bin.vol16"));
                     fs::remove(t.member(2));
                     return now;
                 },
                 0, "Repaired", true, "data.bin.par2"},
        Scenario{"StaleAfterADiceWithMoreRecovery",
                 [](ScenarioTest& t) {
                     t.dice(t.data, {"--recovery", "1"});
                     const Bytes now = t.dice(t.other, {"--recovery", "3"});
                     fs::remove(t.member(2));
                     fs::remove(t.member(3));
                     return now;
                 },
                 0, "Repaired", true, "data.bin.par2"},
        // The same name and size, only the last diced file's bytes (and the header's CRC-32)
        // differ: two diced files' worth of the other set's data would turn this set into it.
        Scenario{"RecoveryDataOfAnotherSet",
                 [](ScenarioTest& t) {
                     t.dice(t.other, {"--recovery", "2"});
                     const std::string kept = t.subfolder("kept");
                     for (const auto& entry : fs::directory_iterator(t.folder.path()))
                         if (entry.path().extension() == ".par2")
                             fs::rename(entry.path(), kept + "/" + entry.path().filename().string());
                     Bytes almost = t.other;
                     std::copy(t.data.end() - 1000, t.data.end(), almost.end() - 1000);
                     const Bytes now = t.dice(almost, {});
                     for (const auto& entry : fs::directory_iterator(kept))
                         fs::rename(entry.path(), t.folder.file(entry.path().filename().string()));
                     return now;
                 },
                 1, "belongs to another set", true, ""},
        Scenario{"RenamedAndAnotherLost",
                 [](ScenarioTest& t) {
                     const Bytes now = t.dice(t.data, {"--recovery", "1"});
                     fs::rename(t.member(2), t.folder.file("data.bin-09.qvl"));
                     fs::remove(t.member(4));
                     return now;
                 },
                 0, "Put back: ", true, "data.bin.par2 data.bin-09.qvl"},
        Scenario{"TwoSwappedAndAnotherLost",
                 [](ScenarioTest& t) {
                     const Bytes now = t.dice(t.data, {"--recovery", "1"});
                     Swap(t.member(2), t.member(3));
                     fs::remove(t.member(4));
                     return now;
                 },
                 0, "Put back: ", true, "data.bin.par2"},
        // Recovery data made by par2 after a byte of diced file 3 changed: the rebuilt file
        // matches it, the set's CRC-32 does not.
        Scenario{"RebuiltSetFailsItsOwnCheck",
                 [](ScenarioTest& t) {
                     const Bytes now = t.dice(t.data, {});
                     Bytes third = ReadFileBytes(t.member(3));
                     third[500] ^= 1;
                     WriteFileBytes(t.member(3), third);
                     EXPECT_EQ(RunPar2(t.folder.path().string(),
                                       "create -q -s4096 -c16 data.bin.par2 data.bin-01.qvl data.bin-02.qvl "
                                       "data.bin-03.qvl data.bin-04.qvl"),
                               0);
                     fs::remove(t.member(3));
                     return now;
                 },
                 1, "does not pass its own check: every file was put back as it was.", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Recovery data with fewer slices than a diced file is worth what it can rebuild: slices, which
// mend a damaged slice, not a lost diced file.
TEST_F(ScenarioTest, WorthIsCountedInWholeDicedFiles) {
    if (!Par2Available()) GTEST_SKIP() << "par2cmdline runs on Linux only";
    diceSource();
    ASSERT_EQ(par2(folder.path().string(), "create -q -s4096 -c3 data.bin.par2 data.bin-01.qvl data.bin-02.qvl "
                                           "data.bin-03.qvl data.bin-04.qvl"),
              0);
    const CliRun verify = RunCli({"verify", member(1)});
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_NE(verify.out.find("Recovery data: intact, 3 recovery slices of 4096 bytes: enough to mend that many "
                              "damaged slices, not a whole lost diced file (which takes 8)"),
              std::string::npos)
        << verify.out;
    fs::remove(member(2));
    const CliRun lost = RunCli({"verify", member(1)});
    EXPECT_NE(lost.err.find("The set can't be repaired: it would take recovery data worth 1 more diced file."),
              std::string::npos)
        << lost.err;
}

// Recovery data under a name of its own, as par2 may make it, is used when named.
TEST_F(ScenarioTest, RecoveryDataUnderAnotherNameIsUsedWhenNamed) {
    if (!Par2Available()) GTEST_SKIP() << "par2cmdline runs on Linux only";
    diceSource();
    ASSERT_EQ(par2(folder.path().string(), "create -q -s4096 -c8 backup.par2 data.bin-01.qvl data.bin-02.qvl "
                                           "data.bin-03.qvl data.bin-04.qvl"),
              0);
    fs::remove(member(3));
    EXPECT_EQ(RunCli({"repair", member(1)}).status, 1);
    const CliRun verify = RunCli({"verify", member(1), "--recovery-file", folder.file("backup.vol0+8.par2")});
    EXPECT_NE(verify.err.find("The recovery data can mend the set"), std::string::npos) << verify.err;
    const CliRun repair = RunCli({"repair", member(1), "--recovery-file", folder.file("backup.par2")});
    EXPECT_EQ(repair.status, 0) << repair.err;
    EXPECT_TRUE(restored(folder.path().string()) == data);
}

}  // namespace
}  // namespace quarvel::testing
