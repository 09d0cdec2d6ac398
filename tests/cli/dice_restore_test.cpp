/*
 * Dices a file into a set of members and restores it through the real program, comparing the
 * result byte for byte with the original data. The tests cover passwords, encryption, missing or
 * damaged members, and existing files that may be replaced only with --force. A refused or failed
 * job ends with status 1, one prefixed reason on the error stream and nothing on standard output.
 * Since a set lies beside its source by default, tests remove the source before a restore unless
 * the clash itself is under test.
 */
#include <filesystem>

#include "cli/cli_fixture.h"
#include "protect/password.h"

namespace quarvel::testing {
namespace {

using DiceRestoreTest = CliFixture;

TEST_F(DiceRestoreTest, DicesBesideTheFileAndRestoresItByteForByteFromAnyMember) {
    const CliRun dice = RunCli({"dice", source, "--size", "32k"});
    ASSERT_EQ(dice.status, 0) << dice.err;
    // Standard output lists the members in order, one path per line.
    EXPECT_EQ(dice.out, member(1) + "\n" + member(2) + "\n" + member(3) + "\n" + member(4) + "\n");
    EXPECT_EQ(dice.err, "");
    // The last member holds only what is left over, so it is smaller than the 32768 bytes asked
    // for.
    EXPECT_EQ(std::filesystem::file_size(member(4)), 1967u);

    // A source still in place would stop the restore, as there is no terminal on which to confirm
    // an overwrite.
    std::filesystem::remove(source);
    // Starting from the third member shows that the others, earlier ones included, are found from
    // it.
    const CliRun restore = RunCli({"restore", member(3)});
    ASSERT_EQ(restore.status, 0) << restore.err;
    EXPECT_EQ(restore.out, source + "\n");
    EXPECT_EQ(restore.err, "");
    EXPECT_EQ(ReadFileBytes(source), data);
}

TEST_F(DiceRestoreTest, SealsWithThePasswordFileAndRestoresOnlyWithIt) {
    const std::string diced = subfolder("diced");
    const std::string restored = subfolder("restored");
    // Blanks around the password are not part of it, on either side.
    diceSource({"--target", diced, "--password-file", passwordFile("  open sesame \r\n", "dice-pw")});

    const CliRun withoutPassword = RunCli({"restore", member(1, diced), "--target", restored});
    EXPECT_EQ(withoutPassword.status, 1);
    EXPECT_EQ(withoutPassword.err, "quarvel-cli: No Password.\n");
    const CliRun wrongPassword =
        RunCli({"restore", member(1, diced), "--target", restored, "--password-file", passwordFile("open sesame!")});
    EXPECT_EQ(wrongPassword.status, 1);
    EXPECT_EQ(wrongPassword.err, "quarvel-cli: Bad Password.\n");
    // Neither refusal may leave a file under the final name.
    EXPECT_FALSE(Exists(restored + "/data.bin"));

    const CliRun right =
        RunCli({"restore", member(2, diced), "--target", restored, "--password-file", passwordFile("open sesame")});
    ASSERT_EQ(right.status, 0) << right.err;
    EXPECT_EQ(right.out, restored + "/data.bin\n");
    EXPECT_EQ(ReadFileBytes(restored + "/data.bin"), data);
}

// A passphrase is taken as given, blanks and all; the set's info says how it is protected.
TEST_F(DiceRestoreTest, EncryptsWithThePassphraseFileAndRestoresOnlyWithIt) {
    const std::string diced = subfolder("diced");
    const std::string restored = subfolder("restored");
    // --encrypt has no key without a password, so the run fails before a first member appears.
    const CliRun unkeyed = RunCli({"dice", source, "--size", "32k", "--target", diced, "--encrypt"});
    EXPECT_EQ(unkeyed.status, 1);
    EXPECT_FALSE(Exists(member(1, diced)));
    const CliRun keyed = RunCli({"dice", source, "--size", "32k", "--target", diced, "--encrypt", "--password-file",
                                 passwordFile("  open sesame \n", "dice-pw")});
    ASSERT_EQ(keyed.status, 0) << keyed.err;
    // Whoever restores it must know that only a reader of encrypted sets can, at any size.
    EXPECT_EQ(keyed.out.rfind("Encrypted set: Quarvel 3 or later restores it\n", 0), 0u) << keyed.out;

    // The same words without their blanks were enough for the password set above; for an encrypted
    // set they are a different passphrase.
    const CliRun trimmed =
        RunCli({"restore", member(1, diced), "--target", restored, "--password-file", passwordFile("open sesame")});
    EXPECT_EQ(trimmed.status, 1);
    EXPECT_EQ(trimmed.err, "quarvel-cli: Bad Password.\n");
    // The whole folder is checked, not just data.bin, so a leftover partial file under another
    // name would fail this too.
    EXPECT_TRUE(std::filesystem::is_empty(restored));

    // verify is given no password: checking an encrypted set does not need one.
    const CliRun checked = RunCli({"verify", member(2, diced)});
    EXPECT_EQ(checked.status, 0) << checked.err;
    const CliRun info = RunCli({"info", member(1, diced), "--json"});
    EXPECT_NE(info.out.find("\"protection\": \"encrypted (age, scrypt 2^18)\""), std::string::npos) << info.out;

    // The file used for dicing ended in a line feed and this one does not, so the line end is not
    // part of the passphrase although the blanks are.
    const CliRun right = RunCli(
        {"restore", member(2, diced), "--target", restored, "--password-file", passwordFile("  open sesame ")});
    ASSERT_EQ(right.status, 0) << right.err;
    EXPECT_EQ(ReadFileBytes(restored + "/data.bin"), data);
}

TEST_F(DiceRestoreTest, RefusesASetWithAMissingMemberAndWritesNothing) {
    diceSource();
    std::filesystem::remove(source);
    std::filesystem::remove(member(2));
    const CliRun run = RunCli({"restore", member(1)});
    // The restore starts from member 1, which exists; the reason names the exact member that is
    // gone.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quarvel-cli: Can't find file: \"" + member(2) + "\".\n");
    EXPECT_FALSE(Exists(source));
}

// A folder this user cannot create files in is refused before anything is written, by name;
// /sys takes no new files even from root.
TEST_F(DiceRestoreTest, RefusesATargetFolderThatTakesNoFiles) {
    diceSource();
    std::filesystem::remove(source);
    const CliRun run = RunCli({"restore", member(1), "--target", "/sys"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Only the start of the line is compared, since more text follows the folder's name.
    EXPECT_EQ(run.err.rfind("quarvel-cli: Can't write to folder: \"/sys\". ", 0), 0u) << run.err;
    EXPECT_FALSE(Exists("/sys/data.bin"));
}

TEST_F(DiceRestoreTest, FailsARestoreWhoseResultDoesNotMatchTheHeader) {
    diceSource();
    std::filesystem::remove(source);
    Bytes third = ReadFileBytes(member(3));
    // Flips a single bit and keeps the length, so every member is still present at its full size
    // and the damage shows only when the result is checked.
    third[100] ^= 0x01;
    WriteFileBytes(member(3), third);

    const CliRun run = RunCli({"restore", member(1)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "quarvel-cli: Warning! Restored file is corrupted.You may wish to try restoring file again.\n");
}

TEST_F(DiceRestoreTest, ReplacesAnExistingFileOnlyWithForce) {
    diceSource();
    const Bytes existing = BytesOf("the file that was there");
    // The source path now holds different bytes from the set, so the later checks can tell a kept
    // file from a restored one.
    WriteFileBytes(source, existing);

    const CliRun refused = RunCli({"restore", member(1)});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "quarvel-cli: File: " + source + " already exists.\n");
    EXPECT_EQ(ReadFileBytes(source), existing);

    const CliRun forced = RunCli({"restore", member(1), "--force", "--quiet"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    // --quiet drops the path that a successful restore otherwise prints.
    EXPECT_EQ(forced.out, "");
    EXPECT_EQ(ReadFileBytes(source), data);
}

// An older set of the same name may be the only copy of an older file: where nobody can be asked,
// it is replaced only with --force, as a restored file is.
TEST_F(DiceRestoreTest, DicesOverASetOfTheSameNameOnlyWithForce) {
    // 200000 bytes at 32768 each come to just over six, hence seven members, against four for the
    // usual data. The older set is longer on purpose, so that members 5 to 7 would be left over
    // after dicing again.
    WriteFileBytes(source, RandomBytes(200'000, 3));
    diceSource();  // seven diced files of an older data.bin
    const Bytes older = ReadFileBytes(member(1));
    WriteFileBytes(source, data);

    const CliRun refused = RunCli({"dice", source, "--size", "32k"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "quarvel-cli: Set: " + source + " already has 7 diced files in this folder.\n");
    // The refusal must leave the older set whole: the first member keeps its bytes and the seventh
    // is still there.
    EXPECT_EQ(ReadFileBytes(member(1)), older);
    EXPECT_TRUE(Exists(member(7)));

    const CliRun forced = RunCli({"dice", source, "--size", "32k", "--force", "--quiet"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(forced.out, "");
    EXPECT_FALSE(Exists(member(5)));  // the older set's diced files beyond the new count go
    // Makes room for the restore, which runs without --force. Getting the new data back proves
    // that no older member is mixed into the set.
    std::filesystem::remove(source);
    ASSERT_EQ(RunCli({"restore", member(1), "--quiet"}).status, 0);
    EXPECT_EQ(ReadFileBytes(source), data);
}

TEST_F(DiceRestoreTest, RefusesToDiceWhatCannotOrNeedNotBeDiced) {
    // Exactly 32768 bytes, the same as the 32k asked for: a file that would fill just one member
    // is refused as well.
    WriteFileBytes(folder.file("small.bin"), RandomBytes(32768));
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"dice", folder.file("small.bin"), "--size", "32k"}, "File is smaller than size of diced files."},
        {{"dice", folder.file("absent.bin")}, "Can't find file: \"" + folder.file("absent.bin") + "\"."},
        {{"dice", source, "--size", "32k", "--target", folder.file("nowhere")},
         "Can't find folder: \"" + folder.file("nowhere") + "\"."},
    };
    // Each reason is compared in full, so these cases also fix the exact wording.
    for (const auto& [args, message] : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 1) << message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "quarvel-cli: " + message + "\n");
    }
    EXPECT_FALSE(Exists(folder.file("small.bin-01.qvl")));
    EXPECT_FALSE(Exists(member(1)));
}

TEST_F(DiceRestoreTest, RefusesPasswordsOutsideTheManualPasswordRules) {
    // With the test below this pins the limits: 2 and 33 characters are refused, 3 and 32
    // accepted. Blanks alone are trimmed to nothing and count as no password, and Cyrillic letters
    // fall outside the allowed characters.
    const std::pair<std::string, std::string> cases[] = {
        {"ab\n", "Password must be greater than 2 characters long."},
        {std::string(33, 'x') + "\n", "Password must be less than 33 characters long."},
        {" \t \n", "No Password."},
        {"\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c\n", kPasswordCharsetMessage},  // Cyrillic
    };
    for (const auto& [content, message] : cases) {
        const CliRun run = RunCli({"dice", source, "--size", "32k", "--password-file", passwordFile(content)});
        EXPECT_EQ(run.status, 1) << message;
        EXPECT_EQ(run.err, "quarvel-cli: " + message + "\n");
    }
    // Here the file itself is missing, so the reason ends with the system's own error text.
    const CliRun unreadable = RunCli({"dice", source, "--size", "32k", "--password-file", folder.file("no-such-file")});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, "quarvel-cli: Can't read password file \"" + folder.file("no-such-file") +
                                  "\": No such file or directory.\n");
    // One check covers every refusal above: none of them may have begun a set.
    EXPECT_FALSE(Exists(member(1)));
}

TEST_F(DiceRestoreTest, AcceptsPasswordsOfThreeAndOfThirtyTwoSingleByteCharacters) {
    // "é" is two bytes of UTF-8 but one character of the format: 32 of them fit.
    std::string accented;
    // 32 times two bytes make 64 bytes of UTF-8, so a limit counted in bytes would refuse this
    // password.
    for (int i = 0; i < 32; ++i) accented += "\xc3\xa9";
    for (const std::string& password : {std::string("abc"), accented}) {
        // The second pass dices the source that the first pass restored, so each pass must end
        // with the file back in place.
        diceSource({"--password-file", passwordFile(password + "\n")});
        std::filesystem::remove(source);
        const CliRun run = RunCli({"restore", member(1), "--password-file", passwordFile(password)});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadFileBytes(source), data);
    }
}

TEST_F(DiceRestoreTest, AskingForAPasswordWithoutATerminalIsRefused) {
    const CliRun run = RunCli({"dice", source, "--size", "32k", "--password"});
    // Status 1 rather than 2: the command line itself is valid, and the run fails only because
    // standard input is /dev/null and no one can type.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("quarvel-cli: --password needs a terminal", 0), 0u) << run.err;
    EXPECT_FALSE(Exists(member(1)));
}

}  // namespace
}  // namespace quarvel::testing
