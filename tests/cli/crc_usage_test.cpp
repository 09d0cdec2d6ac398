/*
 * Runs the crc subcommand as a real process and checks its output, its failures and its offsets.
 * It also checks from outside that usage errors end with status 2, and help and version with 0.
 * Sums taken from an offset are compared with the sum of a separate file that holds just the tail,
 * so those tests need no fixed value.
 */
#include "cli/cli_fixture.h"
#include "support/sparse_file.h"

namespace quarvel::testing {
namespace {

using CrcUsageTest = CliFixture;

TEST_F(CrcUsageTest, PrintsTheCrcAndTheNameAsGiven) {
    const std::string check = folder.file("check.txt");
    WriteFileBytes(check, BytesOf("123456789"));
    const CliRun whole = RunCli({"crc", check});
    EXPECT_EQ(whole.status, 0) << whole.err;
    // cbf43926 is the well-known CRC-32 check value for the text 123456789.
    EXPECT_EQ(whole.out, "cbf43926  " + check + "\n");

    WriteFileBytes(folder.file("tail.txt"), BytesOf("3456789"));
    const CliRun tail = RunCli({"crc", folder.file("tail.txt")});
    const CliRun fromOffset = RunCli({"crc", check, "--offset", "2"});
    EXPECT_EQ(fromOffset.status, 0);
    // Offset 2 skips "12" and leaves "3456789", the content of tail.txt. Only the eight hex digits
    // are compared, because the names after them differ.
    EXPECT_EQ(fromOffset.out.substr(0, 8), tail.out.substr(0, 8));
}

// Offsets past 4 GiB: the checksum of a large file's tail, taken where it starts.
TEST_F(CrcUsageTest, StartsAtAnOffsetPastFourGiB) {
    TempFolder large(LargeFilesFolder());
    // The tail starts at 4294967296 + 12345 = 4294979641. An offset cut to 32 bits would start at
    // 12345 instead, far from the data.
    const int64_t tailAt = (int64_t{1} << 32) + 12'345;
    const std::string big = large.file("big.img");
    // The data begins 100 bytes before the tail and runs to the end of the file: tailAt - 100 +
    // 5100 = tailAt + 5000.
    WriteSparseFile(big, tailAt + 5'000, {{tailAt - 100, 5'100}});
    const std::string tail = large.file("tail.bin");
    WriteFileBytes(tail, ReadRange(big, tailAt, 5'000));
    const CliRun fromOffset = RunCli({"crc", big, "--offset", std::to_string(tailAt)});
    EXPECT_EQ(fromOffset.status, 0) << fromOffset.err;
    EXPECT_EQ(fromOffset.out.substr(0, 8), RunCli({"crc", tail}).out.substr(0, 8));
}

TEST_F(CrcUsageTest, FailsOnAFileThatCannotBeReadRatherThanPrintingZero) {
    // One path does not exist; the other is a folder, which exists but has no bytes to read.
    for (const std::string& path : {folder.file("absent"), folder.path().string()}) {
        const CliRun run = RunCli({"crc", path});
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_EQ(run.out, "") << path;
        EXPECT_EQ(run.err.rfind("quarvel-cli: ", 0), 0u) << run.err;
    }
}

TEST_F(CrcUsageTest, EndsAUsageErrorWithStatus2AndDoesNothing) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"dice"},
        {"dice", source, "--size", "31k"},
        {"dice", source, "--password", "--password-file", source},
        {"restore", source, "--bogus"},
    };
    for (const auto& args : wrong) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Run with --help"), std::string::npos) << run.err;
    }
    // Some of the refused commands were dice runs on a real file, so a first member here would
    // mean that one had started work.
    EXPECT_FALSE(Exists(member(1)));
}

TEST_F(CrcUsageTest, AnswersHelpAndVersionWithStatus0) {
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("restore"), std::string::npos);
    EXPECT_NE(help.out.find("fat32, cd, dvd, dvd-dl"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Large set: Quarvel 2 or later restores it"), std::string::npos) << help.out;
    // Help wins over the missing file name, which alone would be a usage error.
    const CliRun subcommandHelp = RunCli({"dice", "--help"});
    EXPECT_EQ(subcommandHelp.status, 0);
    EXPECT_NE(subcommandHelp.out.find("--password-file"), std::string::npos);
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quarvel-cli 3.0\n");
}

}  // namespace
}  // namespace quarvel::testing
