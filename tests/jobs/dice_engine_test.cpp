/*
 * Runs DiceFile on real files in temporary folders and checks what it leaves on disk and what it
 * shows the user. A test builds a source with SourceAndSet, makes a JobState from it and passes
 * both that state and a scripted dialogue to DiceFile; the dialogue supplies the answers and
 * records messages, progress and events. The members are then read back and compared with the
 * source, the header or a second set. The later tests cover refusals, failures and exceptions,
 * where no set may pass for a finished one.
 */
#include "jobs/dice_engine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/command_boundary.h"
#include "format/diced_header.h"
#include "support/set_fixture.h"
#include "format/crc32.h"
#include "format/crc32_file.h"
#include "protect/seal.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::kSmallDice;
using testing::ReadFileBytes;
using testing::ScriptedDialogue;
using testing::SourceAndSet;

// The dice size used by these tests. It is the full length of a member on disk, so the first one
// holds only D - 271 bytes of the source after its header.
constexpr int32_t D = kSmallDice;
const std::string kDone = "Done!\r\nOpen Target Folder?";
const std::string kDicedIncorrectly = "Files diced incorrectly!\r\nYou may wish to try dicing again.";

// Copies the bytes from "from" up to but not including "to"; both must lie within the vector, as
// nothing is checked here.
Bytes Slice(const Bytes& bytes, size_t from, size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// The size is that of the source; lastLength is the last member's length on disk. For D + 1 bytes,
// file 1 takes D - 271 and leaves 272. For 3 * D - 271 three files come out exactly full, and one
// byte more needs a fourth file of length 1.
struct LayoutCase {
    int32_t size;
    int members;
    size_t lastLength;
};

// The set's layout: diced file 1 of D bytes with the header, full middle files, the rest last.
const LayoutCase kLayouts[] = {
    {D + 1, 2, 272},
    {2 * D - 271, 2, D},
    {3 * D - 271, 3, D},
    {3 * D - 270, 4, 1},
    {10 * D + 12345, 11, 12345 + 271},
};

TEST(DiceFileTest, WritesTheSetTheHeaderAndReportsDone) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.size);
        SourceAndSet files(static_cast<size_t>(c.size));
        JobState state = testing::PlanFor(files.source, c.size, files.setFolder);
        ScriptedDialogue ui;
        ui.answers.push_back(MessageAnswer::No);
        // A password without IncludePassword must have no effect: below, the members joined
        // together equal the source and the header's HasPassword is 0.
        state.CurrentPassword = "ignored without the tick";
        EXPECT_EQ(DiceFile(state, ui), JobOutcome::Done);

        Bytes joined;
        for (int k = 1; k <= c.members; ++k) {
            const Bytes member = ReadFileBytes(files.member(k));
            const size_t expected = k < c.members ? size_t{D} : c.lastLength;
            EXPECT_EQ(member.size(), expected) << "member " << k;
            // Only the first member starts with a header, so 271 bytes are dropped there and none
            // from the others; what remains must be the source byte for byte.
            joined.insert(joined.end(), member.begin() + (k == 1 ? 271 : 0), member.end());
        }
        // No member may follow the last one, which matters most where the source fills the last
        // file exactly and an empty extra file could appear.
        EXPECT_FALSE(std::filesystem::exists(files.member(c.members + 1)));
        EXPECT_EQ(joined, files.data);

        DicedHeader header;
        ASSERT_TRUE(ReadDicedHeader(files.member(1), header));
        EXPECT_EQ(header.FileCount, c.members);
        EXPECT_EQ(header.TotalSize, c.size);
        EXPECT_EQ(header.TotalCrc, FileCrc(files.source, 0));
        EXPECT_EQ(header.HasPassword, 0);

        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, kDone);
        EXPECT_EQ(ui.messages[0].caption, "Quarvel");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(ui.messages[0].defaultAnswer, MessageAnswer::Yes);
        EXPECT_EQ(ui.progressAtMessage[0], c.members);  // full before the closing message
        EXPECT_EQ(ui.progressPosition, 0);              // and back to 0 after it
        EXPECT_TRUE(ui.openedFolders.empty());
    }
}

// The whole list is compared, so the order counts: the wait text and busy cursor are gone before
// the closing question waits for the user. No answer is scripted, and the folder is opened, as it
// is for Yes.
TEST(DiceFileTest, BusyCursorAndWaitTextEndBeforeTheClosingMessage) {
    SourceAndSet files(3 * D);
    JobState state = testing::PlanFor(files.source, 3 * D, files.setFolder);
    ScriptedDialogue ui;
    DiceFile(state, ui);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"busy:on", "wait:Dicing file...please wait...", "wait:hidden",
                                                   "busy:off", "message:Quarvel", "open:" + files.setFolder + testing::kSeparator,
                                                   "progress:reset"}));
}

TEST(DiceFileTest, AFullLastFileLeavesLastDicedSizeAtTheDiceSize) {
    SourceAndSet files(2 * D - 271);
    JobState state = testing::PlanFor(files.source, 2 * D - 271, files.setFolder);
    // With the header the set takes 2 * D bytes, which leaves a remainder of 0 after dividing by
    // D. The plan starts from that 0, and DiceFile has to turn it into D, the last file's true
    // length.
    ASSERT_EQ(state.LastDicedSize, 0);
    ScriptedDialogue ui;
    DiceFile(state, ui);
    EXPECT_EQ(state.LastDicedSize, D);
}

// The target is given once without and once with a separator at its end, and both must lead to the
// same folder and file names. The second round dices over the set left by the first.
TEST(DiceFileTest, TheTargetFolderGetsExactlyOneTrailingSeparator) {
    SourceAndSet files(D + 1);
    for (const std::string& target : {files.setFolder, files.setFolder + testing::kSeparator}) {
        JobState state = testing::PlanFor(files.source, D + 1, target);
        ScriptedDialogue ui;
        ui.answers.push_back(MessageAnswer::Yes);
        DiceFile(state, ui);
        EXPECT_EQ(ui.openedFolders, std::vector<std::string>{files.setFolder + testing::kSeparator});
        EXPECT_EQ(ReadFileBytes(files.member(2)).size(), 272u);
    }
}

TEST(DiceFileTest, TheLastDicedFileCarriesTheSourcesTimes) {
    SourceAndSet files(3 * D);
    // The times are set before dicing. Otherwise the source and the diced files would all be about
    // equally new, and a copied time would be hard to tell from a fresh one.
    testing::SetFileTimes(files.source, 1'000'000'000, 1'100'000'000);
    files.dice();
    // 3 * D source bytes and the header need four files, so member 4 is the last. Member 3 must
    // not have the source's modification time.
    EXPECT_TRUE(testing::SameTime(testing::ModificationTime(files.member(4)), testing::ModificationTime(files.source)));
    EXPECT_TRUE(testing::SameTime(testing::AccessTime(files.member(4)), testing::AccessTime(files.source)));
    EXPECT_FALSE(testing::SameTime(testing::ModificationTime(files.member(3)), testing::ModificationTime(files.source)));
}

// Dicing with a password gives on disk exactly what dicing without one and sealing in place gives.
TEST(DiceFileTest, ASealedSetEqualsAPlainSetSealedInPlace) {
    // The password contains a byte above 0x7F, which is a negative value where char is signed, so
    // both ways of sealing must treat such a byte alike.
    const std::string password = "Tr\xE9s secret";
    struct Case {
        int32_t size;
        int32_t diceSize;
    };
    // The first four sizes are the layout edges again. The last gives three files of 4194304,
    // 4194304 and 1271 bytes, so that sealing while dicing also has to carry on correctly from one
    // chunk to the next.
    const Case cases[] = {{D + 1, D}, {2 * D - 271, D}, {3 * D - 271, D}, {3 * D - 270, D},
                          {2 * 4'194'304 + 1000, 4'194'304}};  // payloads of several transfer chunks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SourceAndSet sealed(static_cast<size_t>(c.size), 11);
        JobState state = sealed.dice(password, c.diceSize);
        // Built with the same size and second argument as the other source, since the comparison
        // needs both sets to come from the same bytes.
        SourceAndSet plain(static_cast<size_t>(c.size), 11);
        plain.dice("", c.diceSize);

        // The last argument is true for the first member only, the one with a header in front of
        // its payload. The returned check is compared with the one DiceFile stored.
        const uint32_t check = SealFile(plain.member(1), password, true);
        for (int k = 2; k <= state.DicedCount; ++k) SealFile(plain.member(k), password, false);

        const Bytes first = ReadFileBytes(sealed.member(1));
        const Bytes plainFirst = ReadFileBytes(plain.member(1));
        // The headers are left out here because they differ by design: the plain set's header
        // records no password. The sealed set's header is checked on its own further down.
        EXPECT_EQ(Slice(first, 271, first.size()), Slice(plainFirst, 271, plainFirst.size()));
        // Guards against both sets being equal merely because neither was sealed: the first
        // member's payload must differ from the source bytes it was made from.
        EXPECT_NE(Slice(first, 271, first.size()), Slice(sealed.data, 0, first.size() - 271));
        for (int k = 2; k <= state.DicedCount; ++k)
            EXPECT_EQ(ReadFileBytes(sealed.member(k)), ReadFileBytes(plain.member(k))) << "member " << k;

        DicedHeader header;
        ASSERT_TRUE(ReadDicedHeader(sealed.member(1), header));
        EXPECT_EQ(header.HasPassword, 1);
        EXPECT_EQ(header.PasswordCheck, check);
        // The password check is the CRC-32 of the first member's payload before sealing, that is,
        // of the first diceSize - 271 source bytes. TotalCrc likewise covers the unsealed source.
        EXPECT_EQ(header.PasswordCheck, ~UpdateCrc(0xFFFFFFFFu, sealed.data.data(), size_t(c.diceSize) - 271));
        EXPECT_EQ(header.TotalCrc, FileCrc(sealed.source, 0));
    }
}

// Refused is kept apart from Failed: the job stops before any file is created, and the user gets
// an information message instead of a warning.
TEST(DiceFileTest, IncludePasswordWithoutAPasswordIsRefusedAndWritesNothing) {
    SourceAndSet files(3 * D);
    JobState state = testing::PlanFor(files.source, 3 * D, files.setFolder);
    state.IncludePassword = true;
    ScriptedDialogue ui;
    EXPECT_EQ(DiceFile(state, ui), JobOutcome::Refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Choose a password before dicing with \"Include Password\" ticked.");
    EXPECT_EQ(ui.messages[0].caption, "Password");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(std::filesystem::is_empty(files.setFolder));
    EXPECT_FALSE(ui.busy);
}

// A source that is gone, shrank or grew since the plan never gives a set reported as done.
TEST(DiceFileTest, ASourceUnlikeThePlanIsReportedAsAFailure) {
    struct Case {
        const char* what;
        int32_t plannedSize;
        int64_t actualSize;  // -1: the source is gone
    };
    const Case cases[] = {{"gone", 3 * D, -1}, {"shrank", 3 * D, 3 * D - 1}, {"grew", 3 * D, 3 * D + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SourceAndSet files(static_cast<size_t>(c.plannedSize));
        // The plan has to be made before the source is removed or resized, so that it still holds
        // the old size.
        JobState state = testing::PlanFor(files.source, c.plannedSize, files.setFolder);
        if (c.actualSize < 0)
            std::filesystem::remove(files.source);
        else
            std::filesystem::resize_file(files.source, static_cast<uintmax_t>(c.actualSize));
        ScriptedDialogue ui;
        // A source one byte too long fails as well, although every planned byte could still be
        // read from it.
        EXPECT_EQ(DiceFile(state, ui), JobOutcome::Failed);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, kDicedIncorrectly);
        EXPECT_EQ(ui.messages[0].caption, "Warning!");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(std::filesystem::is_empty(files.setFolder));
        EXPECT_EQ(ui.progressPosition, 0);
        EXPECT_FALSE(ui.busy);
        EXPECT_FALSE(ui.waitShown);
    }
}

// The message names the diced file that could not be written and the system's reason.
TEST(DiceFileTest, ATargetFolderThatCannotTakeTheFilesIsReportedAsAFailure) {
    // The missing folder is not created on the way, so writing already fails at the first member,
    // which is the one named in the message.
    SourceAndSet files(3 * D);
    const std::string missingFolder = files.folder.file("no such folder");
    JobState state = testing::PlanFor(files.source, 3 * D, missingFolder);
    ScriptedDialogue ui;
    EXPECT_EQ(DiceFile(state, ui), JobOutcome::Failed);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Can't write \"" + missingFolder +
                                                          testing::kSeparator + "data.bin-01.qvl\": No such file or directory."});
    EXPECT_EQ(ui.messages[0].caption, "Warning!");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
}

// Same-named diced files are rewritten without a question; higher numbers stay as they were.
// Diced files of an older, longer set of the same name go with it: its other members have just
// been replaced. Other names stay.
TEST(DiceFileTest, OverwritesItsOwnNamesRemovesOlderMembersBeyondAndLeavesOtherFilesAlone) {
    // The new set has four members. Numbers 9 and 99 belong to the older one and have gaps before
    // them, so the removal must not stop at the first missing number. The old member 1 is longer
    // than the new one and must be cut to D bytes.
    SourceAndSet files(3 * D);
    testing::WriteFileBytes(files.member(1), Bytes(5 * D, 0xAA));
    testing::WriteFileBytes(files.member(9), testing::BytesOf("left over"));
    testing::WriteFileBytes(files.member(99), testing::BytesOf("left over"));
    // A single digit does not match the two-digit numbering of members, so this file must survive
    // the removal.
    const std::string other = files.base() + "-9.qvl";
    testing::WriteFileBytes(other, testing::BytesOf("not a diced name"));
    files.dice();
    EXPECT_EQ(ReadFileBytes(files.member(1)).size(), size_t{D});
    EXPECT_FALSE(std::filesystem::exists(files.member(9)));
    EXPECT_FALSE(std::filesystem::exists(files.member(99)));
    EXPECT_EQ(ReadFileBytes(other), testing::BytesOf("not a diced name"));
}

TEST(DiceFileTest, ARunTimeErrorEndsTheJobWithTheStandardMessageAndNothingLeftBusy) {
    SourceAndSet files(5 * D);
    JobState state = testing::PlanFor(files.source, 5 * D, files.setFolder);
    testing::SteppingDialogue ui;  // fails in the middle of the job, as a run-time error would
    // Throws from inside the progress display at position 2, well before the six files of this set
    // are finished. The exception leaves DiceFile and is turned into a message by RunCommand,
    // which then returns false.
    ui.onStep = [](int position) {
        if (position == 2) throw std::runtime_error("Disk error.");
    };
    EXPECT_FALSE(RunCommand(ui, [&] { DiceFile(state, ui); }));
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Disk error."});
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    // These states must be undone while the exception passes through, since the normal end of the
    // job is not reached.
    EXPECT_FALSE(ui.busy);
    EXPECT_FALSE(ui.waitShown);
    EXPECT_EQ(ui.progressPosition, 0);
    // The header, which carries the source's CRC-32, goes on last: a set cut short cannot pass
    // for a whole one.
    DicedHeader header;
    EXPECT_FALSE(ReadDicedHeader(files.member(1), header));
}

}  // namespace
}  // namespace quarvel
