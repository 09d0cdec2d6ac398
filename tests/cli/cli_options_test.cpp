/*
 * Feeds argument lists to ParseCommandLine and checks the command it yields, the exit status and
 * the text on each stream. ParseArgs puts a program name in front and catches both streams in
 * strings, so no process is started. A filled command means there is work to do; an empty one
 * means the run ends with exitStatus, 2 after a usage error and 0 after help or version.
 */
#include "cli/cli_options.h"

#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace quarvel::cli {
namespace {

struct Parse {
    ParsedCommandLine parsed;
    std::string out;
    std::string err;
};

// Takes the vector by value, so the program name goes into a local copy and the caller's list
// stays as written: {"dice", "x"} gives an argc of 3.
Parse ParseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "quarvel-cli");
    std::ostringstream out;
    std::ostringstream err;
    ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(args.size()), args.data(), out, err);
    return Parse{parsed, out.str(), err.str()};
}

TEST(CliOptionsTest, ReadsEachSubcommandWithItsOptions) {
    const Parse dice = ParseArgs({"dice", "data.bin", "--size", "64k", "--target", "out", "--password-file", "pw",
                                  "--quiet"});
    ASSERT_TRUE(dice.parsed.command);
    EXPECT_EQ(dice.parsed.command->subcommand, Subcommand::Dice);
    EXPECT_EQ(dice.parsed.command->file, "data.bin");
    EXPECT_EQ(dice.parsed.command->diceSize, 65536);
    EXPECT_EQ(dice.parsed.command->target, "out");
    EXPECT_EQ(dice.parsed.command->passwordFile, "pw");
    EXPECT_TRUE(dice.parsed.command->quiet);

    const Parse restore = ParseArgs({"restore", "data.bin-02.qvl", "--force"});
    ASSERT_TRUE(restore.parsed.command);
    EXPECT_EQ(restore.parsed.command->subcommand, Subcommand::Restore);
    EXPECT_TRUE(restore.parsed.command->force);
    EXPECT_FALSE(restore.parsed.command->target);

    const Parse repair = ParseArgs({"repair", "data.bin-01.qvl", "--memory", "64M", "--recovery-file", "b.par2"});
    ASSERT_TRUE(repair.parsed.command);
    EXPECT_EQ(repair.parsed.command->memory, uint64_t{64} << 20);
    EXPECT_EQ(repair.parsed.command->recoveryFile, "b.par2");
    // Suffixes count in powers of 1024: 64k is 65536, 64M is 64 << 20 and 1g is 1 << 30. A number
    // without one is plain bytes.
    EXPECT_EQ(ParseArgs({"dice", "x", "--memory", "1g"}).parsed.command->memory, uint64_t{1} << 30);
    EXPECT_EQ(ParseArgs({"dice", "x", "--memory", "5000"}).parsed.command->memory, uint64_t{5000});

    const Parse crc = ParseArgs({"crc", "data.bin", "--offset", "271"});
    ASSERT_TRUE(crc.parsed.command);
    EXPECT_EQ(crc.parsed.command->subcommand, Subcommand::Crc);
    EXPECT_EQ(crc.parsed.command->offset, 271);
}

TEST(CliOptionsTest, DicesAtTheDefaultSizeWithoutPasswordUnlessTold) {
    const Parse dice = ParseArgs({"dice", "data.bin"});
    ASSERT_TRUE(dice.parsed.command);
    EXPECT_EQ(dice.parsed.command->diceSize, 1400832);
    EXPECT_FALSE(dice.parsed.command->askPassword);
    EXPECT_FALSE(dice.parsed.command->passwordFile);
}

TEST(CliOptionsTest, EndsWithStatus2AndAPrefixedReasonOnAUsageError) {
    // Some rows sit at a limit: 9223372036854775808 is 2^63, one more than a signed 64-bit offset
    // holds, and 2048g is 2^41 bytes. Others give an option to the wrong subcommand: --memory is
    // accepted for dice and repair but not for verify, --recovery-file for repair but not for
    // dice.
    const std::vector<std::vector<const char*>> wrong = {
        {},
        {"shred", "x"},
        {"dice"},
        {"dice", "x", "--size", "31k"},
        {"dice", "x", "--password", "--password-file", "pw"},
        {"dice", "x", "--password=secret"},  // a password never comes from the command line
        {"dice", "x", "secret"},
        {"restore", "x", "--password"},
        {"crc", "x", "--offset", "-1"},
        {"crc", "x", "--offset", "9223372036854775808"},
        {"info", "x", "--force"},
        {"dice", "x", "--memory", "0"},
        {"dice", "x", "--memory", "12x"},
        {"dice", "x", "--memory", "2048g"},
        {"verify", "x", "--memory", "64m"},
        {"dice", "x", "--recovery-file", "b.par2"},
    };
    for (const auto& args : wrong) {
        const Parse result = ParseArgs(args);
        std::string line;
        for (const char* arg : args) line += std::string(arg) + " ";
        EXPECT_FALSE(result.parsed.command) << line;
        EXPECT_EQ(result.parsed.exitStatus, 2) << line;
        // rfind from position 0 can match only at the start, so this checks the prefix.
        EXPECT_EQ(result.err.rfind("quarvel-cli: ", 0), 0u) << line << "\n" << result.err;
    }
}

// Whether text holds a C0 control but the line feed, DEL, or a C1 control (C2 80 to C2 9F).
bool HoldsControls(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a plain char may be signed: 0xC2 would then be negative and count as
        // below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80) return true;
    }
    return false;
}

// The parser quotes what it was given; the controls in it reach the terminal escaped.
TEST(CliOptionsTest, ArgumentsInUsageErrorsHaveTheirControlsEscaped) {
    struct Case {
        std::vector<const char*> args;
        const char* shown;
    };
    // Escapes are written byte by byte, so C2 9B shows as \302\233. The third literal is split
    // because a hex escape takes every hex digit that follows: the 2 of 2J would otherwise join
    // \x9b.
    const Case cases[] = {
        {{"dice", "x", "\x1b]0;PWNED\a"}, "\\033]0;PWNED\\a"},
        {{"crc", "x", "--offset", "\x1b[2J"}, "\\033[2J"},
        {{"info", "x", "\xc2\x9b" "2J\x7f"}, "\\302\\2332J\\177"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const Parse result = ParseArgs(c.args);
        EXPECT_EQ(result.parsed.exitStatus, 2);
        EXPECT_FALSE(HoldsControls(result.err)) << result.err;
        EXPECT_NE(result.err.find(c.shown), std::string::npos) << result.err;
    }
}

TEST(CliOptionsTest, HelpAndVersionEndWithStatus0OnStandardOutput) {
    // Help leaves the command empty, just as an error does; the status is what tells them apart.
    const Parse help = ParseArgs({"--help"});
    EXPECT_FALSE(help.parsed.command);
    EXPECT_EQ(help.parsed.exitStatus, 0);
    for (const char* name : {"dice", "restore", "verify", "info", "crc"})
        EXPECT_NE(help.out.find(name), std::string::npos) << name;

    const Parse version = ParseArgs({"--version"});
    EXPECT_EQ(version.parsed.exitStatus, 0);
    EXPECT_EQ(version.out, "quarvel-cli 3.0\n");
}

}  // namespace
}  // namespace quarvel::cli
