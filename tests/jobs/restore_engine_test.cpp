#include "jobs/restore_engine.h"
#include "jobs/restore_flow.h"
#include "format/set_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "common/command_boundary.h"
#include "protect/password.h"
#include "support/set_fixture.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::FolderSnapshot;
using testing::kSmallDice;
using testing::ReadFileBytes;
using testing::ScriptedDialogue;
using testing::SourceAndSet;
using testing::WriteFileBytes;

constexpr int32_t D = kSmallDice;
const std::string kPassword = "open sesame";
const std::string kDone = "Done!\r\nOpen Target Folder?";
const std::string kCorrupted = "Warning!\r\nRestored file is corrupted.You may wish to try restoring file again.";

// A diced set and a separate folder to restore it into.
struct RestoreCase : SourceAndSet {
    std::string outFolder;
    std::string restored;
    JobState plan;

    RestoreCase(size_t size, const std::string& password = "") : SourceAndSet(size) {
        outFolder = folder.file("out");
        std::filesystem::create_directory(outFolder);
        restored = outFolder + testing::kSeparator + "data.bin";
        dice(password);
        plan = testing::RestorePlanFor(member(1));
    }
    JobOutcome restore(ScriptedDialogue& ui) { return RestoreFile(plan, ui, outFolder); }
    void patch(int number, size_t offset, const Bytes& bytes) const {
        std::fstream file(member(number), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(offset));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void flipByte(int number, size_t offset) const {
        Bytes bytes = ReadFileBytes(member(number));
        patch(number, offset, Bytes{static_cast<uint8_t>(bytes[offset] ^ 0x01)});
    }
};

TEST(RestoreFileTest, RoundTripsByteForByteWithAndWithoutAPassword) {
    for (const std::string& password : {std::string(), kPassword}) {
        for (int32_t size : {D + 1, 2 * D - 271, 3 * D - 271, 3 * D - 270, 7 * D + 999}) {
            SCOPED_TRACE(password + " " + std::to_string(size));
            RestoreCase c(static_cast<size_t>(size), password);
            ScriptedDialogue ui;
            ui.texts.push_back(password);
            ui.answers.push_back(MessageAnswer::Yes);
            EXPECT_EQ(c.restore(ui), JobOutcome::Done);
            EXPECT_EQ(ReadFileBytes(c.restored), c.data);
            ASSERT_EQ(ui.messageTexts(), std::vector<std::string>{kDone});
            EXPECT_EQ(ui.messages[0].caption, "Quarvel");
            EXPECT_EQ(ui.messages[0].icon, MessageIcon::Question);
            EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(ui.openedFolders, std::vector<std::string>{c.outFolder + testing::kSeparator});
            EXPECT_EQ(ui.progressAtMessage[0], c.plan.DicedCount);
            EXPECT_EQ(ui.progressPosition, 0);
            EXPECT_FALSE(ui.busy);
            EXPECT_FALSE(ui.waitShown);
        }
    }
}

TEST(RestoreFileTest, AnyMemberNamesTheSetAndTheRestoredFileGetsTheSourcesTimes) {
    SourceAndSet files(5 * D);
    testing::SetFileTimes(files.source, 1'000'000'000, 1'200'000'000);
    files.dice();
    JobState plan = testing::RestorePlanFor(files.member(3));
    const std::string out = files.folder.file("out");
    std::filesystem::create_directory(out);
    ScriptedDialogue ui;
    EXPECT_EQ(RestoreFile(plan, ui, out), JobOutcome::Done);
    // The times are looked at before anything reads the restored file and moves its access time.
    const std::string restored = out + testing::kSeparator + "data.bin";
    EXPECT_TRUE(testing::SameTime(testing::ModificationTime(restored), testing::ModificationTime(files.source)));
    // Wine moves the access time once more when the written file is closed.
    if (!testing::RunningUnderWine())
        EXPECT_TRUE(testing::SameTime(testing::AccessTime(restored), testing::AccessTime(files.source)));
    EXPECT_EQ(ReadFileBytes(restored), files.data);
}

TEST(RestoreFileTest, TheWaitTextShowsWhileTheSetIsJoined) {
    RestoreCase c(3 * D, kPassword);
    ScriptedDialogue ui;
    ui.texts.push_back(kPassword);
    ui.answers.push_back(MessageAnswer::No);
    c.restore(ui);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"input:Enter Password", "busy:on", "busy:off", "busy:on",
                                                   "wait:Restoring files...please wait...", "wait:hidden", "busy:off",
                                                   "message:Quarvel", "progress:reset"}));
}

struct FailureCase {
    const char* what;
    std::string password;  // the set's
    std::string typed;
    std::function<void(RestoreCase&)> damage;
    std::vector<std::string> texts;  // every message, in order
    int missingMember;               // the member named by the missing-file message, when that is the text
    std::string caption;             // of the last
    JobOutcome outcome;
    bool restoredFileWritten;
    int damagedMember = 0;  // the member named by the damaged-length message, when that is the text
};

TEST(RestoreFileTest, EachFailureSaysWhyInItsPlace) {
    const auto missing = [](const RestoreCase& c, int k) { return "Can't find file: \"" + c.member(k) + "\"."; };
    const FailureCase cases[] = {
        {"missing diced file 2", "", "", [](RestoreCase& c) { std::filesystem::remove(c.member(2)); }, {}, 2,
         "Can't restore file.", JobOutcome::Refused, false},
        {"missing diced file 1", "", "", [](RestoreCase& c) { std::filesystem::remove(c.member(1)); }, {}, 1,
         "Can't restore file.", JobOutcome::Refused, false},
        {"foreign diced file 1", "", "", [](RestoreCase& c) { c.patch(1, 0, testing::BytesOf("qvl")); },
         {"Not a Quarvel File."}, 0, "Wrong File Format", JobOutcome::Refused, false},
        {"wrong password", kPassword, "open sesamE", nullptr, {"Bad Password."}, 0, "Can't Restore File",
         JobOutcome::Refused, false},
        {"short password", kPassword, "ab", nullptr, {"Bad Password."}, 0, "Can't Restore File", JobOutcome::Refused,
         false},
        {"no password", kPassword, "   ", nullptr, {"No Password."}, 0, "Can't Restore File", JobOutcome::Refused, false},
        {"changed content", "", "", [](RestoreCase& c) { c.flipByte(2, 100); }, {kCorrupted}, 0, "Error",
         JobOutcome::Failed, true},
        {"changed sealed content", kPassword, kPassword, [](RestoreCase& c) { c.flipByte(3, 5); }, {kCorrupted}, 0,
         "Error", JobOutcome::Failed, true},
        {"cut-short last file", "", "",
         [](RestoreCase& c) { std::filesystem::resize_file(c.member(5), 100); }, {}, 0, "Error",
         JobOutcome::Refused, false, 5},
        {"no stored CRC", "", "",
         [](RestoreCase& c) {
             c.patch(1, 12, Bytes(4, 0));
             c.flipByte(2, 100);
         },
         {kDone}, 0, "Quarvel", JobOutcome::Done, true},
    };
    for (const FailureCase& fc : cases) {
        SCOPED_TRACE(fc.what);
        RestoreCase c(4 * D - 271 + 500, fc.password);
        if (fc.damage) fc.damage(c);
        std::vector<std::string> texts = fc.texts;
        if (fc.missingMember > 0) texts.push_back(missing(c, fc.missingMember));
        if (fc.damagedMember > 0) texts.push_back(DamagedLength(c.member(fc.damagedMember)).text);
        ScriptedDialogue ui;
        ui.texts.push_back(fc.typed);
        ui.answers.push_back(MessageAnswer::No);
        EXPECT_EQ(c.restore(ui), fc.outcome);
        EXPECT_EQ(ui.messageTexts(), texts);
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().caption, fc.caption);
        EXPECT_EQ(std::filesystem::exists(c.restored), fc.restoredFileWritten);
        EXPECT_EQ(ui.progressPosition, 0);
        EXPECT_FALSE(ui.busy);
    }
}

TEST(RestoreFileTest, FailureMessagesCarryTheirIconsAndButtons) {
    RestoreCase c(3 * D);
    c.flipByte(3, 0);
    ScriptedDialogue ui;
    c.restore(ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.progressAtMessage[0], 4);

    std::filesystem::remove(c.member(4));
    ScriptedDialogue missing;
    c.restore(missing);
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(missing.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(missing.messages[0].buttons, MessageButtons::Ok);
}

// A sealed set is only read: a restore, right or wrong password, leaves it byte for byte and
// time for time, also when its files are read-only.
TEST(RestoreFileTest, ASealedSetStaysAsItWasOnDisk) {
    for (bool readOnly : {false, true}) {
        for (const std::string& typed : {kPassword, std::string("wrong password")}) {
            SCOPED_TRACE(typed + (readOnly ? " read-only" : ""));
            RestoreCase c(5 * D + 77, kPassword);
            if (readOnly)
                for (int k = 1; k <= 6; ++k)
                    std::filesystem::permissions(c.member(k), std::filesystem::perms(0444));
            const FolderSnapshot before(c.setFolder);
            ScriptedDialogue ui;
            ui.texts.push_back(typed);
            ui.answers.push_back(MessageAnswer::No);
            EXPECT_EQ(c.restore(ui), typed == kPassword ? JobOutcome::Done : JobOutcome::Refused);
            EXPECT_TRUE(FolderSnapshot(c.setFolder) == before);
            if (typed == kPassword) {
                EXPECT_EQ(ReadFileBytes(c.restored), c.data);
            }
        }
    }
}

TEST(RestoreFileTest, OverwriteRefusedWritesNothing) {
    RestoreCase c(3 * D);
    WriteFileBytes(c.restored, testing::BytesOf("old"));
    ScriptedDialogue ui;
    ui.answers.push_back(MessageAnswer::No);
    EXPECT_EQ(c.restore(ui), JobOutcome::Declined);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::ConfirmOverwrite);
    EXPECT_EQ(ui.messages[0].text, "File: \r\n" + c.restored + "\r\nalready exists.\r\nOverwrite?");
    EXPECT_EQ(ui.messages[0].caption, "File Exists");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ui.messages[0].defaultAnswer, MessageAnswer::Yes);
    EXPECT_EQ(ReadFileBytes(c.restored), testing::BytesOf("old"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.outFolder), {}), 1);
}

TEST(RestoreFileTest, TheOverwriteQuestionComesBeforeThePassword) {
    RestoreCase c(3 * D, kPassword);
    WriteFileBytes(c.restored, testing::BytesOf("old"));
    ScriptedDialogue ui;
    ui.answers.push_back(MessageAnswer::Yes);
    ui.texts.push_back("not it");
    EXPECT_EQ(c.restore(ui), JobOutcome::Refused);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"message:File Exists", "input:Enter Password", "busy:on",
                                                   "busy:off", "message:Can't Restore File"}));
    EXPECT_EQ(ui.textKinds, std::vector<TextKind>{TextKind::RestorePassword});
    EXPECT_EQ(ReadFileBytes(c.restored), testing::BytesOf("old"));
}

// The new content keeps the replaced file's permission bits, but not setuid, setgid or sticky:
// the bytes are not the program they were granted to.
TEST(RestoreFileTest, OverwriteAcceptedReplacesTheFileAndKeepsItsPermissions) {
    const std::pair<unsigned, unsigned> modes[] = {{0640, 0640}, {06755, 0755}, {01755, 0755}, {04700, 0700}};
    for (const auto& [before, after] : modes) {
        SCOPED_TRACE(before);
        if (testing::kOnWindows && before > 0777) continue;
        RestoreCase c(3 * D);
        WriteFileBytes(c.restored, testing::BytesOf("old"));
        std::filesystem::permissions(c.restored, std::filesystem::perms(before));
        ScriptedDialogue ui;
        ui.answers = {MessageAnswer::Yes, MessageAnswer::No};
        EXPECT_EQ(c.restore(ui), JobOutcome::Done);
        EXPECT_EQ(ui.messageTexts().size(), 2u);
        EXPECT_EQ(ReadFileBytes(c.restored), c.data);
        if (!testing::kOnWindows) {  // Windows has no permission bits beside read-only
            EXPECT_EQ(std::filesystem::status(c.restored).permissions(), std::filesystem::perms(after));
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.outFolder), {}), 1);  // no temporary file left
    }
}

// What the caller settled in advance is not asked again: an overwrite already confirmed, and a
// password given beforehand, which is checked as a typed one would be.
TEST(RestoreFileTest, AnswersGivenInAdvanceAreNotAskedAgain) {
    struct Case {
        const char* name;
        std::string given;
        JobOutcome outcome;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"right password", "  " + kPassword + " ", JobOutcome::Done, {kDone}},
        {"wrong password", "not it", JobOutcome::Refused, {"Bad Password."}},
        {"empty password", "", JobOutcome::Refused, {"No Password."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RestoreCase c(3 * D, kPassword);
        WriteFileBytes(c.restored, testing::BytesOf("old"));
        ScriptedDialogue ui;
        ui.answers.push_back(MessageAnswer::No);  // to the closing question only
        RestoreAnswers answers;
        answers.password = k.given;
        answers.overwriteConfirmed = true;
        EXPECT_EQ(RestoreFile(c.plan, ui, c.outFolder, answers), k.outcome);
        EXPECT_EQ(ui.messageTexts(), k.messages);
        EXPECT_TRUE(ui.textKinds.empty());
        EXPECT_EQ(ReadFileBytes(c.restored), k.outcome == JobOutcome::Done ? c.data : testing::BytesOf("old"));
    }
}

// The answers settled before the copying (as the window asks them on its own thread) carry the
// restore through without a second question, whatever characters the password holds.
TEST(RestoreFileTest, SettledAnswersRestoreWithoutAskingAgain) {
    for (const std::string password : {kPassword, std::string("caf\xC3\xA9 \xE2\x82\xAC")}) {
        SCOPED_TRACE(password);
        RestoreCase c(3 * D, *PasswordFromText(password));
        WriteFileBytes(c.restored, testing::BytesOf("old"));
        ScriptedDialogue asked;
        asked.answers.push_back(MessageAnswer::Yes);  // overwrite
        asked.texts.push_back(password);
        RestoreFlow flow;
        const std::variant<SettledRestore, JobOutcome> settled = flow.settle(c.plan, asked, c.outFolder);
        ASSERT_TRUE(std::holds_alternative<SettledRestore>(settled));
        EXPECT_EQ(asked.textKinds.size(), 1u);
        EXPECT_EQ(ReadFileBytes(c.restored), testing::BytesOf("old"));  // nothing written yet

        ScriptedDialogue job;
        job.answers.push_back(MessageAnswer::No);  // to the closing question only
        EXPECT_EQ(RestoreSettled(c.plan, job, std::get<SettledRestore>(settled)), JobOutcome::Done);
        EXPECT_EQ(job.messageTexts(), std::vector<std::string>{kDone});
        EXPECT_TRUE(job.textKinds.empty());
        EXPECT_EQ(ReadFileBytes(c.restored), c.data);
    }
}

// A restore that fails after "Overwrite?" got a Yes costs the user nothing: the old file stays.
TEST(RestoreFileTest, AFailedOverwriteKeepsTheExistingFile) {
    const std::vector<std::pair<const char*, std::function<void(RestoreCase&, testing::SteppingDialogue&)>>> failures = {
        {"changed content", [](RestoreCase& c, testing::SteppingDialogue&) { c.flipByte(2, 7); }},
        // Each member is opened while the one before it is joined: member 3, once member 1 is in.
        {"member gone during the join",
         [](RestoreCase& c, testing::SteppingDialogue& ui) {
             ui.onStep = [&c](int position) {
                 if (position == 1) std::filesystem::remove(c.member(3));
             };
         }},
    };
    for (const auto& [what, fail] : failures) {
        SCOPED_TRACE(what);
        RestoreCase c(3 * D);
        WriteFileBytes(c.restored, testing::BytesOf("old"));
        testing::SetFileTimes(c.restored, 900'000'000, 950'000'000);
        const FolderSnapshot before(c.outFolder);
        testing::SteppingDialogue ui;
        fail(c, ui);
        ui.answers.push_back(MessageAnswer::Yes);
        EXPECT_EQ(c.restore(ui), JobOutcome::Failed);
        EXPECT_EQ(ui.messageTexts().back(), kCorrupted);
        EXPECT_TRUE(FolderSnapshot(c.outFolder) == before);  // the old file, and no temporary one
    }
}

TEST(RestoreFileTest, ARunTimeErrorLeavesNothingBusyAndNoTemporaryFile) {
    RestoreCase c(5 * D);
    WriteFileBytes(c.restored, testing::BytesOf("old"));
    const FolderSnapshot before(c.outFolder);
    testing::SteppingDialogue ui;
    ui.onStep = [](int position) {
        if (position == 2) throw std::runtime_error("Disk error.");
    };
    ui.answers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(RunCommand(ui, [&] { c.restore(ui); }));
    EXPECT_EQ(ui.messageTexts().back(), "Disk error.");
    EXPECT_TRUE(FolderSnapshot(c.outFolder) == before);
    EXPECT_FALSE(ui.busy);
    EXPECT_FALSE(ui.waitShown);
    EXPECT_EQ(ui.progressPosition, 0);
}

// Members that cannot be what the header says: read no further than the block, report corruption.
// Lengths no set can have are damage named before anything is written; a member that goes
// during the join leaves a corrupted restore.
TEST(RestoreFileTest, MembersOfImpossibleLengthsAreDamageOrGiveTheCorruptedMessage) {
    struct Damage {
        const char* what;
        size_t size;                                // of the source
        std::function<void(RestoreCase&)> damage;   // none: a member is removed during the join
        int progressAtMessage;
        int damaged;  // the member refused for its length; 0: the join fails
    };
    const std::vector<Damage> damages = {
        {"diced file 1 shorter than its header", D + 1,
         [](RestoreCase& c) { std::filesystem::resize_file(c.member(1), 20); }, 0, 1},
        // Each member is opened while the one before it is joined: member 3, once member 1 is in.
        {"member gone during the join", 2 * D + 1, nullptr, 3, 0},
        // Their low 32 bits are the right lengths; only the whole length shows them for what they are.
        {"last member of 4 GiB and more", D + 1,
         [](RestoreCase& c) { std::filesystem::resize_file(c.member(2), (uint64_t{1} << 32) + 272); }, 0, 2},
        {"diced file 1 of 4 GiB and more", D + 1,
         [](RestoreCase& c) { std::filesystem::resize_file(c.member(1), (uint64_t{1} << 32) + D); }, 0, 1},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        RestoreCase c(d.size);
        testing::SteppingDialogue ui;
        if (d.damage)
            d.damage(c);
        else
            ui.onStep = [&c](int position) {
                if (position == 1) std::filesystem::remove(c.member(3));
            };
        if (d.damaged > 0) {
            EXPECT_EQ(c.restore(ui), JobOutcome::Refused);
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{DamagedLength(c.member(d.damaged)).text});
            EXPECT_FALSE(std::filesystem::exists(c.restored));
        } else {
            EXPECT_EQ(c.restore(ui), JobOutcome::Failed);
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{kCorrupted});
            EXPECT_LE(std::filesystem::file_size(c.restored), uintmax_t{d.size});
        }
        EXPECT_EQ(ui.progressAtMessage[0], d.progressAtMessage);
    }
}

// A sealed set whose later members were cut to more lengths than a job keeps scramblers for:
// the first one off the layout is named before the password is asked, and nothing is unsealed.
TEST(RestoreFileTest, ASealedSetOfManyMemberLengthsIsDamageBeforeItsPassword) {
    RestoreCase c(8 * D, kPassword);
    for (int number : {3, 4, 6, 7, 8})
        std::filesystem::resize_file(c.member(number), static_cast<uintmax_t>(D - 1000 * number));
    ScriptedDialogue ui;
    ui.texts.push_back(kPassword);
    EXPECT_EQ(c.restore(ui), JobOutcome::Refused);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{DamagedLength(c.member(3)).text});
    EXPECT_EQ(ui.texts.size(), 1u);  // never asked
    EXPECT_FALSE(std::filesystem::exists(c.restored));
}

TEST(CheckDicedSetTest, SetsTheCountOnlyWhenEveryMemberIsThere) {
    RestoreCase c(4 * D);
    JobState state = testing::RestorePlanFor(c.member(2));
    state.DicedCount = 42;
    ScriptedDialogue ui;
    ASSERT_TRUE(CheckDicedSet(state, ui));
    EXPECT_EQ(state.DicedCount, 5);
    EXPECT_EQ(state.Header.TotalSize, 4 * D);
    EXPECT_TRUE(ui.messages.empty());

    std::filesystem::remove(c.member(3));
    std::filesystem::remove(c.member(5));
    state.DicedCount = 42;
    EXPECT_FALSE(CheckDicedSet(state, ui));
    EXPECT_EQ(state.DicedCount, 42);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Can't find file: \"" + c.member(3) + "\"."});
}


TEST(CheckDicedSetTest, ALargeSetsDamagedHeaderIsDamageNotASize) {
    RestoreCase c(4 * D);
    c.patch(1, 17, Bytes{0x32});  // a large set's mark over an extension of zeros
    JobState state = testing::RestorePlanFor(c.member(1));
    ScriptedDialogue ui;
    EXPECT_FALSE(CheckDicedSet(state, ui));
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Damaged diced file: \"" + c.member(1) + "\".\r\nIts header is damaged."});
    EXPECT_EQ(state.DicedCount, 0);
}

}  // namespace
}  // namespace quarvel
