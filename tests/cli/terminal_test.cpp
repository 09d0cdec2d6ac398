/*
 * Drives the command line on a pseudo-terminal, giving a run pairs of expected prompt and typed
 * answer, then judges it by exit status, terminal output and the files left on disk. Where a test
 * runs the program twice on one folder, the order matters: the first run leaves the state the
 * second one needs. Messages are looked for in the run's out, errors included, since the terminal
 * shows them together with the prompts.
 */
#include <filesystem>

#include "cli/cli_fixture.h"

namespace quarvel::testing {
namespace {

// The questions a person answers at a terminal, on a pseudo-terminal.
using TerminalTest = CliFixture;

TEST_F(TerminalTest, AsksTheRestorePasswordWithoutShowingIt) {
    diceSource({"--password-file", passwordFile("hidden words")});
    // With the source gone, restore has no overwrite question to ask, and the file read at the end
    // can only be the restored one.
    std::filesystem::remove(source);
    const CliRun run = RunCliOnTerminal({"restore", member(1)}, {{"Password: ", "hidden words"}});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(source), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("hidden"), std::string::npos) << run.out;
    EXPECT_EQ(ReadFileBytes(source), data);
}

TEST_F(TerminalTest, ReplacesAnExistingFileOnlyAfterAYes) {
    diceSource();
    const Bytes existing = BytesOf("keep me");
    WriteFileBytes(source, existing);
    const std::string question = "File: " + source + " already exists. Overwrite? [y/N] ";

    // The refusal comes first: it leaves the existing file in place, so the second run meets the
    // same question.
    const CliRun no = RunCliOnTerminal({"restore", member(1)}, {{question, "n"}});
    EXPECT_EQ(no.status, 1) << no.out;
    EXPECT_EQ(ReadFileBytes(source), existing);

    const CliRun yes = RunCliOnTerminal({"restore", member(1)}, {{question, "y"}});
    EXPECT_EQ(yes.status, 0) << yes.out;
    EXPECT_EQ(ReadFileBytes(source), data);
}

TEST_F(TerminalTest, DicesOverASetOfTheSameNameOnlyAfterAYes) {
    diceSource();
    const Bytes older = ReadFileBytes(member(1));
    // Other bytes under the same name let diced file 1 show whether the set was replaced.
    WriteFileBytes(source, RandomBytes(kSourceSize, 9));
    const std::string question = "Set: " + source + " already has 4 diced files in this folder. Replace them? [y/N] ";

    const CliRun no = RunCliOnTerminal({"dice", source, "--size", "32k"}, {{question, "n"}});
    EXPECT_EQ(no.status, 1) << no.out;
    EXPECT_EQ(ReadFileBytes(member(1)), older);

    const CliRun yes = RunCliOnTerminal({"dice", source, "--size", "32k"}, {{question, "y"}});
    EXPECT_EQ(yes.status, 0) << yes.out;
    EXPECT_NE(ReadFileBytes(member(1)), older);
}

TEST_F(TerminalTest, DiceAsksTheNewPasswordTwiceWithoutShowingIt) {
    const CliRun differ = RunCliOnTerminal({"dice", source, "--size", "32k", "--password"},
                                           {{"Password: ", "first try"}, {"Repeat password: ", "second try"}});
    EXPECT_EQ(differ.status, 1) << differ.out;
    EXPECT_NE(differ.out.find("quarvel-cli: Passwords do not match."), std::string::npos) << differ.out;
    // With no diced file left by the mismatched run, the next dice has no set to ask about
    // replacing, a question the script below holds no answer for.
    EXPECT_FALSE(Exists(member(1)));

    const CliRun same = RunCliOnTerminal({"dice", source, "--size", "32k", "--password"},
                                         {{"Password: ", "same words"}, {"Repeat password: ", "same words"}});
    EXPECT_EQ(same.status, 0) << same.out;
    EXPECT_EQ(same.out.find("same words"), std::string::npos) << same.out;

    std::filesystem::remove(source);
    const CliRun restore = RunCli({"restore", member(1), "--password-file", passwordFile("same words")});
    EXPECT_EQ(restore.status, 0) << restore.err;
    EXPECT_EQ(ReadFileBytes(source), data);
}

TEST_F(TerminalTest, DrawsTheProgressBarOnATerminalUnlessQuiet) {
    const CliRun shown = RunCliOnTerminal({"dice", source, "--size", "32k"}, {});
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("100% [####################]"), std::string::npos) << shown.out;

    // The first run left a set here, so --force keeps the replace question out of output that must
    // be empty.
    const CliRun quiet = RunCliOnTerminal({"dice", source, "--size", "32k", "--quiet", "--force"}, {});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, "");
}

}  // namespace
}  // namespace quarvel::testing
