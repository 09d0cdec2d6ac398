// Recovery data from the command line, with Debian's par2 as the outside judge both ways.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/wait.h>

#include "cli/cli_fixture.h"
#include "support/set_fixture.h"

namespace quarvel::testing {
namespace {

namespace fs = std::filesystem;

// Dices a small source into a set of four diced files with recovery data, damages the set, and
// checks the exit status, messages and files that verify, repair and restore leave. State is
// shared through the test folder: the commands, par2 and the damage helpers all work on the same
// files, so the order is dice, then damage, then run. Success is judged in the end by deleting the
// source and restoring it from the diced files. The parameterized tests at the end plant unusable
// recovery data or obstacles after dicing and expect a refusal that names them.
struct RecoveryCliTest : CliFixture {
    std::string index() const { return source + ".par2"; }

    // Runs in the test folder, so arguments can use bare file names. Each run overwrites par2.log,
    // so par2Log() tells of the latest run alone. The result is par2's exit code, or -1 when the
    // shell did not exit normally, which no check for 0 can mistake for success.
    int par2(const std::string& arguments) const {
        const std::string command = "cd '" + folder.path().string() + "' && par2 " + arguments + " > par2.log 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string par2Log() const {
        const Bytes log = ReadFileBytes(folder.file("par2.log"));
        return std::string(log.begin(), log.end());
    }
    // Rewrites the whole diced file with the given bits of one byte inverted, so its size stays
    // the same and only its content is damaged. The offset must lie inside the file, and bits of 0
    // would change nothing.
    void flipByte(int k, size_t at, uint8_t bits) const {
        Bytes bytes = ReadFileBytes(member(k));
        bytes[at] ^= bits;
        WriteFileBytes(member(k), bytes);
    }
    // Member 2 gone, one byte of member 3 flipped: 8 + 1 slices of 4 KiB.
    void damage() const {
        fs::remove(member(2));
        // Offset 1234 falls in the first 4096-byte slice, so the other 7 of this file's 8 slices
        // stay intact.
        flipByte(3, 1234, 0x5A);
    }
    // data.bin diced sealed, with one diced file's worth of recovery data; its password file.
    std::string diceSealed() const {
        const std::string password = passwordFile("open sesame");
        diceSource({"--recovery", "1", "--password-file", password});
        return password;
    }
    // The source goes first, so the bytes compared at the end can only come from the restore. A
    // failed ASSERT here leaves this helper but not the calling test, so call it last. The extra
    // arguments carry what a sealed set needs, its password file.
    void expectRestoresByteForByte(std::vector<std::string> extra = {}) const {
        fs::remove(source);
        std::vector<std::string> args{"restore", member(1)};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun restore = RunCli(args);
        ASSERT_EQ(restore.status, 0) << restore.err;
        EXPECT_EQ(ReadFileBytes(source), data);
    }
};

TEST_F(RecoveryCliTest, DiceWritesRecoveryFilesThatPar2AndVerifyAccept) {
    const CliRun dice = RunCli({"dice", source, "--size", "32k", "--recovery", "2"});
    ASSERT_EQ(dice.status, 0) << dice.err;
    // Two diced files' worth is 16 slices, split into two volumes of 8. A volume's name gives its
    // first slice and its count: vol00+8 holds slices 0 to 7, vol08+8 holds 8 to 15. The single
    // search string also pins the order: last diced file, index, then volumes.
    EXPECT_NE(dice.out.find(member(4) + "\n" + index() + "\n" + source + ".vol00+8.par2\n" + source +
                            ".vol08+8.par2\n"),
              std::string::npos)
        << dice.out;
    EXPECT_EQ(par2("verify -q data.bin.par2"), 0) << par2Log();
    const CliRun verify = RunCli({"verify", member(2)});
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_NE(verify.out.find("Recovery data: intact, worth 2 diced files"), std::string::npos) << verify.out;
}

TEST_F(RecoveryCliTest, VerifyNamesTheDamageRestoreHintsAndRepairMendsIt) {
    diceSource({"--recovery", "2"});
    damage();
    const CliRun verify = RunCli({"verify", member(1)});
    EXPECT_EQ(verify.status, 1);
    // The whole error stream is compared, so an extra line or another order of the findings fails
    // too.
    EXPECT_EQ(verify.err, "quarvel-cli: Missing diced file: \"" + member(2) + "\".\n" +
                              "quarvel-cli: Damaged diced file: \"" + member(3) + "\" (7 of 8 slices intact).\n" +
                              "quarvel-cli: The recovery data can mend the set: quarvel-cli repair \"" + member(1) +
                              "\"\n");
    fs::remove(source);
    const CliRun restore = RunCli({"restore", member(1)});
    EXPECT_EQ(restore.status, 1);
    EXPECT_NE(restore.err.find("quarvel-cli repair"), std::string::npos) << restore.err;

    // Started from diced file 4, since a repair need not be given diced file 1; the file named
    // here must be one that damage() leaves alone.
    const CliRun repair = RunCli({"repair", member(4)});
    ASSERT_EQ(repair.status, 0) << repair.err;
    EXPECT_EQ(repair.out, "Rebuilt: " + member(2) + "\nRebuilt: " + member(3) +
                              "\nRepaired: the set passes its own check.\n");
    EXPECT_TRUE(KeptCopiesIn(folder.path().string()).empty());  // kept aside only until the set passed
    expectRestoresByteForByte();
}

TEST_F(RecoveryCliTest, Par2RepairsWhatQuarvelDiced) {
    diceSource({"--recovery", "2"});
    damage();
    // Cut to 1000 bytes, diced file 4 no longer has a whole slice. Of the 16 recovery slices,
    // damage() uses up 9, so this works only while diced file 4 spans at most 7.
    fs::resize_file(member(4), 1000);
    ASSERT_EQ(par2("repair -q data.bin.par2"), 0) << par2Log();
    expectRestoresByteForByte();
}

TEST_F(RecoveryCliTest, RepairUsesRecoveryFilesThatPar2Made) {
    diceSource();
    // Ten recovery slices of 4096 bytes cover the 9 that damage() destroys, with one to spare.
    // They must be made before the damage, or par2 would record the damaged bytes as the right
    // ones. The name data.bin.par2 is the one repair looks for by itself.
    ASSERT_EQ(par2("create -q -s4096 -c10 data.bin.par2 data.bin-01.qvl data.bin-02.qvl data.bin-03.qvl data.bin-04.qvl"), 0)
        << par2Log();
    damage();
    const CliRun repair = RunCli({"repair", member(1)});
    ASSERT_EQ(repair.status, 0) << repair.err;
    expectRestoresByteForByte();
}

// One diced file's worth is 8 slices against the 9 lost. The shortfall of a single slice is
// reported rounded up to a whole diced file.
TEST_F(RecoveryCliTest, OverTheBudgetBothRefuseAndSayHowMuchIsShort) {
    diceSource({"--recovery", "1"});
    damage();
    const CliRun repair = RunCli({"repair", member(1)});
    EXPECT_EQ(repair.status, 1);
    EXPECT_NE(repair.err.find("it would take recovery data worth 1 more diced file."), std::string::npos)
        << repair.err;
    // The refusal comes with nothing rebuilt, not even the slices that the 8 could have covered.
    EXPECT_FALSE(Exists(member(2)));
    EXPECT_NE(par2("repair -q data.bin.par2"), 0);
}

TEST_F(RecoveryCliTest, SealedSetIsRepairedAndChecked) {
    const std::string password = diceSealed();
    fs::remove(member(4));
    const CliRun repair = RunCli({"repair", member(1), "--password-file", password});
    ASSERT_EQ(repair.status, 0) << repair.err;
    expectRestoresByteForByte({"--password-file", password});
}

// Without its password a sealed set is rebuilt all the same; the password is needed to restore it.
TEST_F(RecoveryCliTest, SealedSetIsRepairedWithoutItsPasswordAndSaysSo) {
    const std::string password = diceSealed();
    flipByte(2, 10, 1);
    const CliRun repair = RunCli({"repair", member(1)});
    ASSERT_EQ(repair.status, 0) << repair.err;
    EXPECT_NE(repair.out.find("The set is sealed: its password is needed only to restore it"), std::string::npos)
        << repair.out;
    // Unlike a repair whose set has passed its check, this one leaves the damaged original in the
    // folder, and the output has to say where.
    const std::vector<std::string> kept = KeptCopiesIn(folder.path().string());
    ASSERT_EQ(kept.size(), 1u);
    // Only the start of the name is compared, as what follows the last hyphen is not fixed by this
    // test.
    EXPECT_EQ(kept.front().rfind(folder.file(".data.bin-02.qvl.quarvel-damaged-"), 0), 0u) << kept.front();
    EXPECT_NE(repair.out.find("Kept aside: " + kept.front() + " (the damaged data.bin-02.qvl)\n"), std::string::npos)
        << repair.out;
    expectRestoresByteForByte({"--password-file", password});
}

// A mistyped --password-file or a wrong password is said before the rebuild, which then never
// starts: the folder stays as it was to the byte and the time, and nothing is said of put-back files.
TEST_F(RecoveryCliTest, RepairTakesItsPasswordBeforeItChangesAnything) {
    diceSealed();
    // A lost diced file gives the repair something to do, so an unchanged folder means that it was
    // held back.
    fs::remove(member(4));
    // One letter off the right password, and written under its own name beside the file that
    // diceSealed() made.
    const std::string wrong = passwordFile("open sesamo", "wrong.txt");
    const std::string missing = folder.file("missing.txt");
    struct Row {
        const char* name;
        std::string passwordFile;
        std::string said;
    };
    const Row rows[] = {
        {"wrong password", wrong, "Bad Password."},
        {"missing password file", missing,
         "Can't read password file \"" + missing + "\": No such file or directory."},
    };
    // Taken after the damage and the wrong password file, so both count as the starting state.
    // Both rows are compared with this one snapshot.
    const FolderSnapshot before(folder.path().string());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun repair = RunCli({"repair", member(1), "--password-file", row.passwordFile});
        EXPECT_EQ(repair.status, 1);
        EXPECT_EQ(repair.err, "quarvel-cli: Missing diced file: \"" + member(4) + "\".\nquarvel-cli: " + row.said + "\n");
        EXPECT_EQ(repair.out, "");
        EXPECT_TRUE(FolderSnapshot(folder.path().string()) == before);
    }
}

// A damaged diced file 1 cannot judge a password before the rebuild: the right one is taken, and
// the set's own check of the rebuilt set judges it.
TEST_F(RecoveryCliTest, SealedSetWithDicedFileOneDamagedIsRepairedWithItsPassword) {
    const std::string password = diceSealed();
    // Byte 5000 lies in the second 4096-byte slice of diced file 1, so one recovery slice is
    // enough to mend it.
    flipByte(1, 5000, 1);
    const CliRun repair = RunCli({"repair", member(1), "--password-file", password});
    ASSERT_EQ(repair.status, 0) << repair.err;
    EXPECT_NE(repair.out.find("Repaired: the set passes its own check."), std::string::npos) << repair.out;
    expectRestoresByteForByte({"--password-file", password});
}

// Each refused dice must leave no diced file or index, so the later steps start from a clean
// folder; only then is a set diced, without recovery data.
TEST_F(RecoveryCliTest, RefusalsLeaveNothingBehind) {
    const CliRun tooMuch = RunCli({"dice", source, "--size", "32k", "--recovery", "5"});
    EXPECT_EQ(tooMuch.status, 1);
    EXPECT_EQ(tooMuch.err, "quarvel-cli: Recovery data can be worth at most 4 diced files: the set has 4.\n");
    const CliRun tooLittle = RunCli({"dice", source, "--size", "32k", "--recovery", "1", "--memory", "1m"});
    EXPECT_EQ(tooLittle.status, 1);
    EXPECT_EQ(tooLittle.err, "quarvel-cli: A memory cap of 1.0 MiB is too small for this recovery data: it takes at "
                             "least 5.1 MiB.\n");
    EXPECT_FALSE(Exists(member(1)));
    EXPECT_FALSE(Exists(index()));
    // Diced files past eight slices of 31 MiB: their larger slices are weighed against the cap
    // before anything is written.
    const std::string big = folder.file("big.bin");
    WriteFileBytes(big, {});
    // Growing an empty file gives it its size without writing 300 MB of data.
    std::filesystem::resize_file(big, 300'000'000);
    // Eight slices of 31 MiB are 8 * 32505856 = 260046848 bytes, so this size is one byte past
    // them and forces larger slices.
    const CliRun capBelowASlice = RunCli({"dice", big, "--size", "260046849", "--recovery", "1", "--memory", "30m"});
    EXPECT_EQ(capBelowASlice.status, 1);
    EXPECT_EQ(capBelowASlice.err, "quarvel-cli: A memory cap of 30.0 MiB is too small for this recovery data: it takes at "
                                  "least 36.1 MiB.\n");
    EXPECT_FALSE(Exists(big + "-01.qvl"));

    diceSource();
    // The set is whole here, yet repair still fails when there is no index, while verify below
    // passes and keeps silent about recovery data.
    const CliRun noData = RunCli({"repair", member(1)});
    EXPECT_EQ(noData.status, 1);
    EXPECT_EQ(noData.err, "quarvel-cli: No recovery data for this set: \"" + index() + "\" is not there.\n");
    const CliRun whole = RunCli({"verify", member(1)});
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.out.find("Recovery data"), std::string::npos);
}

struct Unusable {
    const char* name;
    // Runs on the fixture after the set has been diced with recovery data for two diced files. It
    // must leave diced file 1 in place, since repair and verify are started from it.
    std::function<void(RecoveryCliTest&)> plant;
    const char* says;  // on the error stream of repair (and of verify, when given)
    // Verify runs only when this text is not empty, and must then also keep from advising a
    // repair.
    const char* verifySays;
};

class UnusableRecovery : public RecoveryCliTest, public ::testing::WithParamInterface<Unusable> {};

// Recovery data that cannot be used, and entries a repair must not write through, are named for
// what they are; nothing is written.
TEST_P(UnusableRecovery, IsNamedForWhatItIs) {
    diceSource({"--recovery", "2"});
    GetParam().plant(*this);
    const CliRun repair = RunCli({"repair", member(1)});
    EXPECT_EQ(repair.status, 1);
    EXPECT_NE(repair.err.find(GetParam().says), std::string::npos) << repair.err;
    if (*GetParam().verifySays != '\0') {
        const CliRun verify = RunCli({"verify", member(1)});
        EXPECT_NE(verify.err.find(GetParam().verifySays), std::string::npos) << verify.err;
        // Verify does not advise the repair that would refuse.
        EXPECT_EQ(verify.err.find("quarvel-cli repair"), std::string::npos) << verify.err;
        EXPECT_NE(verify.err.find("\" is moved out of the way."), std::string::npos) << verify.err;
    }
    // Holds for every case: a refused repair has set no file aside.
    EXPECT_TRUE(KeptCopiesIn(folder.path().string()).empty());
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    All, UnusableRecovery,
    ::testing::Values(
        Unusable{"DamagedIndexAlone",
                 [](RecoveryCliTest& t) {
                     // With the volumes gone and the index overwritten by random bytes, recovery
                     // files are present but none is usable, which must read differently from
                     // having none.
                     for (const auto& entry : fs::directory_iterator(t.folder.path()))
                         if (entry.path().string().find(".vol") != std::string::npos) fs::remove(entry.path());
                     WriteFileBytes(t.index(), RandomBytes(5000, 3));
                     fs::remove(t.member(2));
                 },
                 "The recovery data beside this set is damaged or incomplete: \"", ""},
        Unusable{"EveryRecoveryFileALink",
                 [](RecoveryCliTest& t) {
                     // The links lead to intact recovery files, so it is the link itself that is
                     // refused, not its content.
                     const std::string elsewhere = t.subfolder("elsewhere");
                     for (const auto& entry : fs::directory_iterator(t.folder.path())) {
                         const std::string path = entry.path().string();
                         // The length test comes first, as size() - 5 would wrap around for a
                         // shorter path.
                         if (path.size() < 5 || path.compare(path.size() - 5, 5, ".par2") != 0) continue;
                         const std::string moved = elsewhere + "/" + entry.path().filename().string();
                         // The move must come before the link, which cannot be created while its
                         // name is taken.
                         fs::rename(path, moved);
                         fs::create_symlink(moved, path);
                     }
                     fs::remove(t.member(2));
                 },
                 "data.bin.par2\": Is a symbolic link.", ""},
        Unusable{"ALinkAtADicedFilesName",
                 [](RecoveryCliTest& t) {
                     // The diced file's bytes are still reachable through the link, but a repair
                     // writing to that name would change a file in another folder.
                     const std::string elsewhere = t.subfolder("elsewhere") + "/02";
                     fs::rename(t.member(2), elsewhere);
                     fs::create_symlink(elsewhere, t.member(2));
                 },
                 "Can't write \"", "Not a diced file in place of \""},
        Unusable{"AFolderAtADicedFilesName",
                 [](RecoveryCliTest& t) {
                     // The file has to go before a folder can take its name; a rebuilt diced file
                     // then has nowhere to be put.
                     fs::remove(t.member(2));
                     fs::create_directory(t.member(2));
                 },
                 ": Is a directory.", "-02.qvl\": Is a directory."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvel::testing
