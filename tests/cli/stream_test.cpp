// dice - and restore --output: a set diced from a pipe is the set the same bytes make from a file,
// and comes back through a pipe or under another name; a stream that ends where no set can be made,
// a damaged set, a reader that goes away or a signal keeps nothing.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include "cli/cli_fixture.h"
#include "support/sparse_file.h"

namespace quarvel::testing {
namespace {

using StreamTest = CliFixture;

constexpr int64_t kDice = 32768;
// The most bytes 99 diced files of 32 KB hold.
constexpr size_t kMostThatFits = 99 * kDice - 271;

std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Every name in the folder, hidden ones too, in order.
std::vector<std::string> EntriesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void ExpectSameFiles(const std::string& made, const std::string& expected) {
    ASSERT_EQ(EntriesIn(made), EntriesIn(expected));
    for (const std::string& name : EntriesIn(expected)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFileBytes(made + "/" + name), ReadFileBytes(expected + "/" + name));
    }
}

std::vector<std::string> Joined(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Plain and sealed alike: every diced file byte for byte the one from the file (the header's
// count, size and CRC-32, the password check, the last diced file sealed at its own length, also
// when the stream ends past its first chunks), and the set restores to standard output and to a
// new name in another folder.
TEST_F(StreamTest, ASetFromAPipeIsTheSetFromAFileAndComesBackEitherWay) {
    const std::vector<std::string> sealed{"--password-file", passwordFile("open sesame")};
    struct Case {
        const char* what;
        std::string size;
        size_t length;
        std::vector<std::string> password;
    };
    const Case cases[] = {
        {"plain", "32k", kSourceSize, {}},
        {"sealed", "32k", kSourceSize, sealed},
        {"sealed, the last diced file past a chunk", "2m", 3'500'000, sealed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes bytes = RandomBytes(c.length, 11);
        const std::string named = folder.file(std::string(c.what) + ".bin");
        WriteFileBytes(named, bytes);
        const std::string name = std::filesystem::path(named).filename().string();
        const std::string fromFile = subfolder(std::string(c.what) + " file");
        const std::string fromPipe = subfolder(std::string(c.what) + " pipe");
        ASSERT_EQ(RunCli(Joined({"dice", named, "--size", c.size, "--target", fromFile}, c.password)).status, 0);
        const CliRun dice = RunCliWithInput(
            Joined({"dice", "-", "--name", name, "--size", c.size, "--target", fromPipe}, c.password), TextOf(bytes));
        ASSERT_EQ(dice.status, 0) << dice.err;
        EXPECT_EQ(dice.out.rfind(fromPipe + "/" + name + "-01.qvl\n", 0), 0u) << dice.out;
        ExpectSameFiles(fromPipe, fromFile);

        const std::string first = fromPipe + "/" + name + "-01.qvl";
        const CliRun piped = RunCli(Joined({"restore", first, "--output", "-"}, c.password));
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_TRUE(piped.out == TextOf(bytes));  // the bytes and nothing else
        const std::string renamed = subfolder(std::string(c.what) + " back") + "/copy.bin";
        const CliRun restored = RunCli(Joined({"restore", first, "--output", renamed}, c.password));
        EXPECT_EQ(restored.status, 0) << restored.err;
        EXPECT_EQ(restored.out, renamed + "\n");
        EXPECT_EQ(ReadFileBytes(renamed), bytes);
    }
}

// An encrypted set has a fresh key and nonce each time, so no two are alike: one from a pipe is
// judged by what it gives back. Its age stream finds its last chunk at the stream's end, also when
// the stream ends on a whole chunk, and the set restores through a pipe.
TEST_F(StreamTest, AnEncryptedSetFromAPipeRestoresToTheSameBytes) {
    const std::vector<std::string> key{"--password-file", passwordFile("open sesame")};
    for (const size_t length : {size_t{65536}, size_t{200000}}) {
        SCOPED_TRACE(length);
        const Bytes bytes = RandomBytes(length, 5);
        const std::string fromPipe = subfolder("encrypted " + std::to_string(length));
        const CliRun dice = RunCliWithInput(
            Joined({"dice", "-", "--name", "data.bin", "--size", "32k", "--target", fromPipe, "--encrypt"}, key),
            TextOf(bytes));
        ASSERT_EQ(dice.status, 0) << dice.err;
        EXPECT_EQ(dice.out.rfind("Encrypted set: Quarvel 3 or later restores it\n", 0), 0u) << dice.out;
        const CliRun piped = RunCli(Joined({"restore", fromPipe + "/data.bin-01.qvl", "--output", "-"}, key));
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_TRUE(piped.out == TextOf(bytes));
    }
}

// A stream is held to what a file of its length gets: too small for two diced files (empty, ending
// in diced file 1, no longer than one diced file) or too long for 99, said in the same words and
// keeping nothing; a stream that fills 99 diced files exactly is a set.
TEST_F(StreamTest, WhereAStreamEndsIsJudgedAsAFileOfThatLength) {
    const Bytes bytes = RandomBytes(kMostThatFits + 50000, 3);
    struct Case {
        const char* what;
        size_t streamed;
        size_t judgedAs;  // the length of the file that gets the same answer: what came before the job ended
    };
    const Case cases[] = {
        {"empty", 0, 0},
        {"ending in diced file 1", 1000, 1000},
        {"one diced file long", kDice, kDice},
        {"99 diced files exactly", kMostThatFits, kMostThatFits},
        {"longer than 99 diced files", kMostThatFits + 50000, kMostThatFits + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fromPipe = subfolder(std::string(c.what) + " pipe");
        const std::string fromFile = subfolder(std::string(c.what) + " file");
        const std::string same = folder.file(std::string(c.what) + ".bin");
        WriteFileBytes(same, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.judgedAs)));
        const CliRun file = RunCli({"dice", same, "--size", "32k", "--target", fromFile, "-q"});
        const CliRun stream = RunCliWithInput({"dice", "-", "--name", std::string(c.what) + ".bin", "--size", "32k",
                                               "--target", fromPipe, "-q"},
                                              TextOf(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.streamed))));
        EXPECT_EQ(stream.status, file.status);
        EXPECT_EQ(stream.err, file.err);
        ExpectSameFiles(fromPipe, fromFile);
    }
}

// To a pipe nothing can be taken back: a wrong password is refused before a byte goes out, a set
// found damaged while it is written ends the restore with a failure, a diced file off the set's
// layout before anything is written; each said on standard error.
TEST_F(StreamTest, ARestoreToAPipeFailsOnAWrongPasswordOrADamagedSet) {
    struct Case {
        const char* what;
        std::string password;  // the set is sealed with "open sesame" when one is given
        std::function<void(const CliFixture&)> damage;
        bool writesNothing;
        std::string said;
    };
    const Case cases[] = {
        {"wrong password", "not sesame", [](const CliFixture&) {}, true, "Bad Password."},
        {"a byte changed in diced file 3", "",
         [](const CliFixture& f) {
             Bytes member = ReadFileBytes(f.member(3));
             member[100] ^= 0xFF;
             WriteFileBytes(f.member(3), member);
         },
         false, "The set is corrupted"},
        {"diced file 2 cut short", "", [](const CliFixture& f) { std::filesystem::resize_file(f.member(2), 30000); },
         true, "data.bin-02.qvl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> sealing;
        if (!c.password.empty()) sealing = {"--password-file", passwordFile("open sesame")};
        diceSource(sealing);
        c.damage(*this);
        std::vector<std::string> restore{"restore", member(1), "--output", "-"};
        if (!c.password.empty()) restore = Joined(restore, {"--password-file", passwordFile(c.password, "given.txt")});
        const CliRun run = RunCli(restore);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        if (c.writesNothing) EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.out == TextOf(data));
    }
}

// A reader that closes the pipe early ends the restore at once, without a word, as cat ends.
TEST_F(StreamTest, AReaderThatClosesThePipeEarlyEndsTheRestoreQuietly) {
    const std::string big = folder.file("big.bin");
    WriteFileBytes(big, RandomBytes(3'000'000, 5));  // far more than a pipe holds
    ASSERT_EQ(RunCli({"dice", big, "--size", "1m", "-q"}).status, 0);
    const std::vector<std::string> before = EntriesIn(folder.path().string());
    const CliRun run =
        RunCliPipeline("\"$Q\" restore '" + big + "-01.qvl' --output - | head -c 10 >/dev/null; echo ${PIPESTATUS[0]}");
    EXPECT_EQ(run.out, "141\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(EntriesIn(folder.path().string()), before);
}

// A signal while the job waits for the pipe's next bytes ends it at once, keeping nothing.
TEST_F(StreamTest, ASignalWhileReadingAPipeKeepsNothing) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const std::string out = subfolder("out" + std::to_string(signal));
        int ends[2];
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        BackgroundCli cli({"dice", "-", "--name", "data.bin", "--size", "32k", "--target", out}, ends[0]);
        close(ends[0]);
        // Diced file 1 and part of 2: the job has files to remove, and waits for more.
        ASSERT_EQ(write(ends[1], data.data(), 50000), 50000);
        for (int i = 0; i < 200 && EntriesIn(out).size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        EXPECT_EQ(EntriesIn(out).size(), 2u);
        kill(cli.pid(), signal);
        const CliRun run = cli.finish();
        close(ends[1]);
        EXPECT_EQ(run.status, 128 + signal);
        EXPECT_TRUE(EntriesIn(out).empty());
    }
}

// What a standard stream in place of a file rules out is a usage error, and nothing is read or
// written: a set needs its name, a name no folder, the password another source than the stream.
TEST_F(StreamTest, MisusedStreamsAreUsageErrors) {
    const std::string out = subfolder("out");
    const std::vector<std::vector<std::string>> wrong = {
        {"dice", "-", "--target", out},
        {"dice", "-", "--name", "sub/data.bin", "--target", out},
        {"dice", "-", "--name", "..", "--target", out},
        {"dice", source, "--name", "other.bin", "--target", out},
        {"dice", "-", "--name", "data.bin", "--target", out, "--recovery", "1"},
        {"dice", "-", "--name", "data.bin", "--target", out, "--password-file", "-"},
        {"dice", "-", "--name", "data.bin", "--target", out, "--password"},
        {"restore", source, "--output", "-", "--target", out},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(args[2]);
        const CliRun run = RunCliWithInput(args, "a few bytes");  // fewer than a pipe holds: none are read
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Run with --help"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(EntriesIn(out).empty());
    // A terminal is no stream to dice.
    const CliRun typed = RunCliOnTerminal({"dice", "-", "--name", "data.bin", "--target", out}, {});
    EXPECT_EQ(typed.status, 2) << typed.out;
    EXPECT_TRUE(EntriesIn(out).empty());
}

// crc - checksums standard input, from an offset as a file's.
TEST_F(StreamTest, CrcTakesStandardInput) {
    EXPECT_EQ(RunCliWithInput({"crc", "-"}, "123456789").out, "cbf43926  -\n");
    EXPECT_EQ(RunCliWithInput({"crc", "-", "--offset", "2"}, "123456789").out.substr(0, 8),
              RunCliWithInput({"crc", "-"}, "3456789").out.substr(0, 8));
}

// Past 2 GiB, read from a pipe of zeros: the large set the same bytes make from a file, restored
// through a pipe with the source's CRC-32. Written on disk, each diced file dropped once compared.
TEST(LargeStreamTest, AStreamOverTwoGiBMakesTheLargeSetOfAFile) {
    TempFolder folder;
    const int64_t size = (int64_t{1} << 31) + 300'000;
    const std::string source = folder.file("big.img");
    WriteSparseFile(source, size, {});
    std::filesystem::create_directory(folder.path() / "file");
    std::filesystem::create_directory(folder.path() / "pipe");
    const std::string fromFile = folder.file("file");
    const std::string fromPipe = folder.file("pipe");
    ASSERT_EQ(RunCli({"dice", source, "--size", "512m", "--target", fromFile, "-q"}).status, 0);
    const CliRun dice = RunCliPipeline("head -c " + std::to_string(size) + " /dev/zero | \"$Q\" dice - --name big.img "
                                       "--size 512m --target '" + fromPipe + "'");
    ASSERT_EQ(dice.status, 0) << dice.err;
    EXPECT_EQ(dice.out.rfind("Large set: Quarvel 2 or later restores it\n", 0), 0u) << dice.out;
    ASSERT_EQ(EntriesIn(fromPipe), EntriesIn(fromFile));
    for (const std::string& name : EntriesIn(fromFile)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunCliPipeline("cmp '" + fromFile + "/" + name + "' '" + fromPipe + "/" + name + "'").status, 0);
        std::filesystem::remove(fromFile + "/" + name);
    }
    const CliRun back = RunCliPipeline("\"$Q\" restore '" + fromPipe + "/big.img-01.qvl' --output - | \"$Q\" crc -");
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.out, RunCli({"crc", source}).out.substr(0, 8) + "  -\n");
}

}  // namespace
}  // namespace quarvel::testing
