// The command line's side of safe files: a signal ends a job with nothing half-made left and the
// status 128 + its number; names reach the terminal with their control characters escaped; a
// password comes from a pipe as well as from a file.
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/cli_fixture.h"
#include "cli/crc_text.h"
#include "format/crc32_file.h"

namespace quarvel::testing {
namespace {

using FileSafetyTest = CliFixture;

bool HasPartialFile(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".quarvel-partial-") != std::string::npos) return true;
    return false;
}

// Waits until the job has made its first temporary file, so that the signal hits it at work.
bool WaitForPartialFile(const std::string& folder, const BackgroundCli& cli) {
    for (int i = 0; i < 20000; ++i) {
        if (HasPartialFile(folder)) return true;
        if (kill(cli.pid(), 0) != 0) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// A big source (sparse, so quick to make), so that the job is still running when the signal comes.
std::string BigSource(const TempFolder& folder) {
    const std::string big = folder.file("big.bin");
    WriteFileBytes(big, Bytes(1, 1));
    std::filesystem::resize_file(big, 256u << 20);
    return big;
}

TEST_F(FileSafetyTest, ASignalEndsADiceOrARestoreWithNothingLeftAndItsOwnStatus) {
    const std::string big = BigSource(folder);
    const std::string out = subfolder("out");
    const std::string sets = subfolder("sets");
    ASSERT_EQ(RunCli({"dice", big, "--size", "31m", "--target", sets, "--no-sync", "--quiet"}).status, 0);

    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signalNumber);
        {
            BackgroundCli dice({"dice", big, "--size", "31m", "--target", out, "--quiet"});
            ASSERT_TRUE(WaitForPartialFile(out, dice));
            kill(dice.pid(), signalNumber);
            const CliRun run = dice.finish();
            EXPECT_EQ(run.status, 128 + signalNumber) << run.err;
            EXPECT_TRUE(std::filesystem::is_empty(out));
        }
        {
            BackgroundCli restore({"restore", sets + "/big.bin-01.qvl", "--target", out, "--quiet"});
            ASSERT_TRUE(WaitForPartialFile(out, restore));
            kill(restore.pid(), signalNumber);
            const CliRun run = restore.finish();
            EXPECT_EQ(run.status, 128 + signalNumber) << run.err;
            EXPECT_TRUE(std::filesystem::is_empty(out));
        }
    }
}

// A set of sparse diced files, one of them missing and one damaged, with recovery data worth two.
std::string DamagedSetWithRecovery(const TempFolder& folder, const std::string& sets) {
    const std::string big = folder.file("big.bin");
    WriteFileBytes(big, Bytes(1, 1));
    std::filesystem::resize_file(big, 32u << 20);
    if (RunCli({"dice", big, "--size", "4m", "--target", sets, "--recovery", "2", "--no-sync", "--quiet"}).status != 0)
        return {};
    const std::string base = sets + "/big.bin";
    std::filesystem::remove(base + "-02.qvl");
    std::filesystem::resize_file(base + "-05.qvl", 1000);
    return base;
}

// Each file of a folder with its size and CRC-32: what a repair must leave as it found it.
std::map<std::string, std::pair<uintmax_t, uint32_t>> Fingerprints(const std::string& folder) {
    std::map<std::string, std::pair<uintmax_t, uint32_t>> prints;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        prints[entry.path().filename().string()] = {entry.file_size(), FileCrc(entry.path().string(), 0)};
    return prints;
}

bool HasPartialOrDamagedFile(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(kDamagedCopyMark) != std::string::npos) return true;
    return HasPartialFile(folder);
}

TEST_F(FileSafetyTest, ASignalEndsARepairWithTheSetAsItWasAndItsOwnStatus) {
    const std::string sets = subfolder("sets");
    const std::string base = DamagedSetWithRecovery(folder, sets);
    ASSERT_FALSE(base.empty());
    const auto before = Fingerprints(sets);
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signalNumber);
        BackgroundCli repair({"repair", base + "-01.qvl", "--quiet"});
        for (int i = 0; i < 20000 && !HasPartialOrDamagedFile(sets) && kill(repair.pid(), 0) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        kill(repair.pid(), signalNumber);
        const CliRun run = repair.finish();
        EXPECT_EQ(run.status, 128 + signalNumber) << run.err;
        EXPECT_EQ(Fingerprints(sets), before);
    }
}

// The core file size limit of a running process, soft and hard, as /proc/PID/limits gives it.
std::string CoreLimit(int pid) {
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    for (std::string line; std::getline(limits, line);) {
        if (line.rfind("Max core file size", 0) != 0) continue;
        std::istringstream fields(line.substr(std::strlen("Max core file size")));
        std::string soft, hard;
        fields >> soft >> hard;
        return soft + " " + hard;
    }
    return {};
}

// A sealed restore holds the password and writes plaintext: SIGQUIT stops it as the other
// signals do, with nothing left, and it could not have dumped core at any time.
TEST_F(FileSafetyTest, ASealedRestoreLeavesNoPlaintextAndNoCore) {
    const std::string big = BigSource(folder);
    const std::string sets = subfolder("sets");
    const std::string out = subfolder("out");
    const std::string password = passwordFile("a password");
    ASSERT_EQ(RunCli({"dice", big, "--size", "31m", "--target", sets, "--password-file", password, "--no-sync", "--quiet"}).status, 0);

    BackgroundCli restore({"restore", sets + "/big.bin-01.qvl", "--target", out, "--password-file", password, "--quiet"});
    ASSERT_TRUE(WaitForPartialFile(out, restore));
    EXPECT_EQ(CoreLimit(restore.pid()), "0 0");
    kill(restore.pid(), SIGQUIT);
    const CliRun run = restore.finish();
    EXPECT_EQ(run.status, 128 + SIGQUIT) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// A link, a FIFO or a folder at the name of a recovery file is refused as at a diced file's
// name, before anything is written; what the link points to is untouched.
TEST_F(FileSafetyTest, RecoveryNamesTakenByAnythingButAFileAreRefused) {
    const std::string victim = folder.file("victim");
    WriteFileBytes(victim, BytesOf("someone's file"));
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const std::string&)> plant;
        const char* reason;
    };
    const Case cases[] = {
        {"FIFO at the index", "data.bin.par2", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
         "Is not a regular file"},
        {"link at the volume", "data.bin.vol0+8.par2",
         [&](const std::string& at) { std::filesystem::create_symlink(victim, at); }, "Is a symbolic link"},
        {"folder at the index", "data.bin.par2", [](const std::string& at) { std::filesystem::create_directory(at); },
         "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sets = subfolder(std::string("sets ") + c.what);
        const std::string taken = sets + "/" + c.name;
        c.plant(taken);
        const CliRun dice = RunCli({"dice", source, "--size", "32k", "--recovery", "1", "--target", sets});
        EXPECT_EQ(dice.status, 1);
        EXPECT_EQ(dice.err, "quarvel-cli: Can't write \"" + taken + "\": " + c.reason + ".\n");
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(sets)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{c.name});
        EXPECT_TRUE(ReadFileBytes(victim) == BytesOf("someone's file"));
    }
}

// Diced names as long as a name may be beside their recovery files (the longest of them, the
// volume's, 255 bytes): the damaged copy a repair keeps aside takes a hidden name that fits.
TEST_F(FileSafetyTest, ASetOfLongNamesIsRepaired) {
    const std::string name(243, 'n');
    struct Case {
        const char* what;
        std::vector<std::string> password;
        const char* says;
        size_t keptAside;
    };
    const std::string password = passwordFile("a password");
    const Case cases[] = {
        {"plain", {}, "Repaired: the set passes its own check.\n", 0},
        {"sealed, repaired without its password", {"--password-file", password}, "The set is sealed", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sets = subfolder(c.what);
        const std::string longSource = sets + "/" + name;
        WriteFileBytes(longSource, data);
        std::vector<std::string> dice{"dice", longSource, "--size", "32k", "--recovery", "1", "--quiet"};
        dice.insert(dice.end(), c.password.begin(), c.password.end());
        ASSERT_EQ(RunCli(dice).status, 0);
        Bytes third = ReadFileBytes(longSource + "-03.qvl");
        third[500] ^= 1;
        WriteFileBytes(longSource + "-03.qvl", third);

        const CliRun repair = RunCli({"repair", longSource + "-01.qvl"});
        ASSERT_EQ(repair.status, 0) << repair.err;
        EXPECT_NE(repair.out.find(c.says), std::string::npos) << repair.out;
        const std::vector<std::string> kept = KeptCopiesIn(sets);
        ASSERT_EQ(kept.size(), c.keptAside);
        if (!kept.empty())
            EXPECT_NE(repair.out.find("Kept aside: " + kept.front() + " (the damaged " + name + "-03.qvl)\n"),
                      std::string::npos) << repair.out;
        std::filesystem::remove(longSource);
        std::vector<std::string> restore{"restore", longSource + "-01.qvl"};
        restore.insert(restore.end(), c.password.begin(), c.password.end());
        ASSERT_EQ(RunCli(restore).status, 0);
        EXPECT_TRUE(ReadFileBytes(longSource) == data);
    }
}

TEST_F(FileSafetyTest, NamesWithControlCharactersAreEscaped) {
    const std::string named = folder.file("evil\x1b]0;x\a\nname.bin");
    WriteFileBytes(named, data);
    const std::string shown = folder.path().string() + "/evil\\033]0;x\\a\\nname.bin";
    const CliRun dice = RunCli({"dice", named, "--size", "32k", "--recovery", "1"});
    ASSERT_EQ(dice.status, 0) << dice.err;
    EXPECT_EQ(dice.out.substr(0, dice.out.find('\n')), shown + "-01.qvl");
    EXPECT_NE(dice.out.find("\n" + shown + ".par2\n"), std::string::npos) << dice.out;
    EXPECT_EQ(dice.out.find('\x1b'), std::string::npos);
    std::filesystem::remove(named + "-03.qvl");
    const CliRun repair = RunCli({"repair", named + "-01.qvl"});
    ASSERT_EQ(repair.status, 0) << repair.err;
    EXPECT_EQ(repair.out.substr(0, repair.out.find('\n')), "Rebuilt: " + shown + "-03.qvl");
    EXPECT_EQ(repair.out.find('\x1b'), std::string::npos);

    const CliRun crc = RunCli({"crc", named});
    EXPECT_EQ(crc.out, cli::CrcHex(FileCrc(named, 0)) + "  " + shown + "\n");
    std::filesystem::remove(named + "-02.qvl");
    const CliRun restore = RunCli({"restore", named + "-01.qvl"});
    EXPECT_EQ(restore.err, "quarvel-cli: Can't find file: \"" + shown + "-02.qvl\".\n" +
                               "quarvel-cli: The recovery data can mend the set: quarvel-cli repair \"" + shown +
                               "-01.qvl\"\n");
}

TEST_F(FileSafetyTest, PasswordsComeFromStandardInputAndFromPipes) {
    const CliRun dice = RunCliWithInput({"dice", source, "--size", "32k", "--password-file", "-"}, "from a pipe\n");
    ASSERT_EQ(dice.status, 0) << dice.err;
    std::filesystem::remove(source);

    const std::string fifo = folder.file("password-fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] { WriteFileBytes(fifo, BytesOf("from a pipe\n")); });
    const CliRun restore = RunCli({"restore", member(1), "--password-file", fifo});
    writer.join();
    EXPECT_EQ(restore.status, 0) << restore.err;
    EXPECT_EQ(ReadFileBytes(source), data);
}

TEST_F(FileSafetyTest, APasswordFileOthersMayReadGetsAWarning) {
    const std::string open = passwordFile("shared secret\n", "open-pw");
    chmod(open.c_str(), 0644);
    const CliRun warned = RunCli({"dice", source, "--size", "32k", "--password-file", open, "--quiet"});
    EXPECT_EQ(warned.status, 0);
    EXPECT_EQ(warned.err, "quarvel-cli: warning: others may read the password file \"" + open +
                              "\" (chmod 600 keeps it yours).\n");
    const std::string closed = passwordFile("shared secret\n", "closed-pw");
    chmod(closed.c_str(), 0600);
    const CliRun quiet = RunCli({"verify", member(1), "--password-file", closed});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
}

// A password typed before the prompt shows is taken, not thrown away with the echo change.
TEST_F(FileSafetyTest, APasswordTypedAheadIsKept) {
    const CliRun run = RunCliOnTerminal({"dice", source, "--size", "32k", "--password"},
                                        {{"", "typed ahead"}, {"", "typed ahead"}});
    EXPECT_EQ(run.status, 0) << run.out;
    std::filesystem::remove(source);
    const CliRun restore = RunCli({"restore", member(1), "--password-file", passwordFile("typed ahead")});
    EXPECT_EQ(restore.status, 0) << restore.err;
}

// A set whose header stores no CRC-32 says so: its content cannot be checked.
TEST_F(FileSafetyTest, ASetWithoutACrcSaysSo) {
    diceSource();
    Bytes first = ReadFileBytes(member(1));
    std::fill(first.begin() + 12, first.begin() + 16, uint8_t{0});
    WriteFileBytes(member(1), first);
    const CliRun info = RunCli({"info", member(1)});
    EXPECT_NE(info.out.find("CRC-32: none stored (content not checked)\n"), std::string::npos) << info.out;
    const CliRun verify = RunCli({"verify", member(1)});
    EXPECT_EQ(verify.out, "OK: 4 diced files, 100000 bytes, no CRC-32 stored, content not checked\n");
}

}  // namespace
}  // namespace quarvel::testing
