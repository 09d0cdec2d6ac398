/*
 * Runs VerifySet over small sets diced for each test and checks both ways it answers: the returned
 * result and the messages left in a scripted dialogue. Damage comes back as Failed, with the
 * member named where the lengths tell it, and without a message; a wrong password or a missing
 * member comes back as Refused, with a message. The tests dice first, spoil the files where the
 * case calls for it, build a plan from one member's path and then verify. Folder snapshots show
 * that checking leaves the files as they were.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "jobs/verify_set.h"
#include "support/set_fixture.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::FolderSnapshot;
using testing::kSmallDice;
using testing::ScriptedDialogue;
using testing::SourceAndSet;

constexpr int32_t D = kSmallDice;
const std::string kPassword = "open sesame";

void AppendBytes(const std::string& path, size_t count) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    const Bytes extra(count, 0x42);
    out.write(reinterpret_cast<const char*>(extra.data()), static_cast<std::streamsize>(extra.size()));
}

// The length stays the same, so the layout still fits and only the content is wrong; offset must
// be below the file's length.
void FlipByte(const std::string& path, size_t offset) {
    Bytes bytes = testing::ReadFileBytes(path);
    bytes[offset] ^= 0x80;
    testing::WriteFileBytes(path, bytes);
}

TEST(VerifySetTest, AWholeSetPassesWithoutAMessageAndWithoutWriting) {
    for (const std::string& password : {std::string(), kPassword}) {
        SCOPED_TRACE(password);
        // Ten bytes more than four times D need a short fifth member, so the run covers full
        // members and a partial last one.
        SourceAndSet files(4 * D + 10);
        files.dice(password);
        const FolderSnapshot setBefore(files.setFolder);
        const FolderSnapshot folderBefore(files.folder.path().string());
        // Starts from the last member rather than the first, so the rest of the set has to be
        // found from its name.
        JobState state = testing::RestorePlanFor(files.member(5));
        ScriptedDialogue ui;
        ui.texts.push_back(password);
        const VerifyResult result = VerifySet(state, ui);
        EXPECT_EQ(result.outcome, JobOutcome::Done);
        EXPECT_TRUE(result.damagedMember.empty());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(FolderSnapshot(files.setFolder) == setBefore);
        EXPECT_TRUE(FolderSnapshot(files.folder.path().string()) == folderBefore);
        EXPECT_FALSE(ui.busy);
        EXPECT_EQ(ui.progressPosition, 0);
    }
}

// The lengths tell a member before the last that differs from diced file 1, a last member longer
// than diced file 1, and a diced file 1 too short for its header; content alone tells nothing.
TEST(VerifySetTest, NamesTheDamagedMemberWhereTheLengthsTellIt) {
    struct Case {
        const char* what;
        std::function<void(const SourceAndSet&)> damage;
        int named;  // 0: the set fails, but no member is named
    };
    // With 4 * D + 1000 bytes the last member is a short one, and adding D to it makes it longer
    // than diced file 1. The 4 GiB case has 1271 in its low 32 bits, so a length cut to 32 bits
    // would pass for a short last member. Flipping byte 9 of member 4 changes no length, so that
    // case expects a failure without a name.
    const Case cases[] = {
        {"middle member cut short", [](const SourceAndSet& s) { std::filesystem::resize_file(s.member(3), D - 1); }, 3},
        {"middle member grown", [](const SourceAndSet& s) { AppendBytes(s.member(2), 1); }, 2},
        {"last member longer than diced file 1", [](const SourceAndSet& s) { AppendBytes(s.member(5), D); }, 5},
        {"last member of 4 GiB and more",
         [](const SourceAndSet& s) { std::filesystem::resize_file(s.member(5), (uint64_t{1} << 32) + 1271); }, 5},
        {"diced file 1 shorter than its header",
         [](const SourceAndSet& s) { std::filesystem::resize_file(s.member(1), 200); }, 1},
        {"last member cut short", [](const SourceAndSet& s) { std::filesystem::resize_file(s.member(5), 100); }, 5},
        // Diced file 1 is as long as the members after it: it is the one named, not diced file 2.
        {"diced file 1 grown", [](const SourceAndSet& s) { AppendBytes(s.member(1), 7); }, 1},
        {"diced file 1 cut short", [](const SourceAndSet& s) { std::filesystem::resize_file(s.member(1), D - 1); }, 1},
        {"a changed byte", [](const SourceAndSet& s) { FlipByte(s.member(4), 9); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SourceAndSet files(4 * D + 1000);
        files.dice();
        c.damage(files);
        JobState state = testing::RestorePlanFor(files.member(1));
        ScriptedDialogue ui;
        const VerifyResult result = VerifySet(state, ui);
        EXPECT_EQ(result.outcome, JobOutcome::Failed);
        EXPECT_EQ(result.damagedMember, c.named > 0 ? files.member(c.named) : "");
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Found by the fuzz target: a sealed set whose header counts no members at all.
TEST(VerifySetTest, ASealedHeaderCountingNoMembersIsCheckedSafely) {
    for (const int32_t count : {0, -5}) {
        SCOPED_TRACE(count);
        SourceAndSet files(3 * D);
        files.dice(kPassword);
        Bytes first = testing::ReadFileBytes(files.member(1));
        // Overwrites bytes 4 to 7 with the count, lowest byte first: -5 becomes FB FF FF FF. Going
        // through uint32_t makes the shifts work on the plain bit pattern.
        for (int i = 0; i < 4; ++i) first[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i));
        testing::WriteFileBytes(files.member(1), first);
        JobState state = testing::RestorePlanFor(files.member(1));
        ScriptedDialogue ui;
        ui.texts.push_back(kPassword);
        // Leaves open whether the set is refused or fails; what counts is that the call returns
        // and does not report a whole set.
        EXPECT_NE(VerifySet(state, ui).outcome, JobOutcome::Done);
    }
}

TEST(VerifySetTest, RefusalsSpeakThroughTheSetCheckAndThePasswordPrompt) {
    SourceAndSet files(3 * D);
    files.dice(kPassword);
    const FolderSnapshot before(files.setFolder);
    JobState state = testing::RestorePlanFor(files.member(1));
    ScriptedDialogue wrong;
    wrong.texts.push_back("not the password");
    EXPECT_EQ(VerifySet(state, wrong).outcome, JobOutcome::Refused);
    EXPECT_EQ(wrong.messageTexts(), std::vector<std::string>{"Bad Password."});
    EXPECT_TRUE(FolderSnapshot(files.setFolder) == before);

    // A password given in advance is checked the same way, and nothing is asked.
    for (const auto& [given, outcome] : {std::pair{std::string("not the password"), JobOutcome::Refused},
                                         std::pair{kPassword, JobOutcome::Done}}) {
        ScriptedDialogue quiet;
        EXPECT_EQ(VerifySet(state, quiet, given).outcome, outcome) << given;
        EXPECT_TRUE(quiet.textKinds.empty());
    }

    // Comes last, because the set stays incomplete from here on.
    std::filesystem::remove(files.member(2));
    // No password is given or queued, and the one message expected is about the file, so its
    // absence is reported without the set being unlocked.
    ScriptedDialogue missing;
    EXPECT_EQ(VerifySet(state, missing).outcome, JobOutcome::Refused);
    EXPECT_EQ(missing.messageTexts(), std::vector<std::string>{"Can't find file: \"" + files.member(2) + "\"."});
}

}  // namespace
}  // namespace quarvel
