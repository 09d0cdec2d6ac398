// A restore reads only regular files, never through a link and never waiting on a FIFO, writes
// its result only through a file of its own that takes the restored name at the end, reads no
// more of diced file 1 than the set leaves room for, and says what went wrong with which file.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "jobs/restore_engine.h"
#include "support/file_safety_fixture.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::NamesIn;
using testing::ReadFileBytes;
using testing::SourceAndSet;

// The source is 4 * D + 500 bytes long, and the set has to hold diced file 1's header as well, so
// four files are full and the rest lands in a shorter fifth.
constexpr int32_t D = testing::kSmallDice;
const std::string kPassword = "open sesame";

// A set of five diced files and a folder to restore it into.
struct SetToRestore : SourceAndSet {
    std::string outFolder = folder.file("out");
    std::string restored = outFolder + "/data.bin";

    // Dices at once, so that each test starts from a whole set and an empty out folder and spoils
    // just the one thing it is about.
    explicit SetToRestore(const std::string& password = "") : SourceAndSet(4 * D + 500) {
        std::filesystem::create_directory(outFolder);
        dice(password);
    }
    JobOutcome restore(testing::ScriptedDialogue& ui, bool flush = true) {
        JobState plan = testing::RestorePlanFor(member(1));
        plan.FlushToDevice = flush;
        return RestoreFile(plan, ui, outFolder);
    }
};

// The message is a function because it quotes paths under the case's own SetToRestore, which does
// not exist yet when the table is built.
struct PlantCase {
    const char* what;
    std::function<void(SetToRestore&)> plant;
    std::function<std::string(const SetToRestore&)> message;
};

std::string CantWrite(const std::string& path, const std::string& reason) {
    return "Can't write \"" + path + "\": " + reason + ".";
}
std::string CantRead(const std::string& path, const std::string& reason) {
    return "Can't read \"" + path + "\": " + reason + ".";
}

// Refused before anything is written, naming the entry and why; a link is never followed.
TEST(RestoreSafetyTest, RefusesLinksFifosAndFoldersAtTheRestoredNameAndAmongTheMembers) {
    const PlantCase cases[] = {
        {"dangling link at the restored name",
         [](SetToRestore& s) { std::filesystem::create_symlink(s.folder.file("elsewhere"), s.restored); },
         [](const SetToRestore& s) { return CantWrite(s.restored, "Is a symbolic link"); }},
        {"link to a file at the restored name",
         [](SetToRestore& s) {
             testing::WriteFileBytes(s.folder.file("elsewhere"), testing::BytesOf("keep"));
             std::filesystem::create_symlink(s.folder.file("elsewhere"), s.restored);
         },
         [](const SetToRestore& s) { return CantWrite(s.restored, "Is a symbolic link"); }},
        {"FIFO at the restored name", [](SetToRestore& s) { testing::MakeFifo(s.restored); },
         [](const SetToRestore& s) { return CantWrite(s.restored, "Is not a regular file"); }},
        {"folder at the restored name", [](SetToRestore& s) { std::filesystem::create_directory(s.restored); },
         [](const SetToRestore& s) { return CantWrite(s.restored, "Is a directory"); }},
        {"diced file 2 a link to another file",
         [](SetToRestore& s) {
             // The real diced file moves to the target, so the link leads to the right bytes and
             // following it would give a whole restore; the refusal can come from the link alone.
             std::filesystem::rename(s.member(2), s.folder.file("elsewhere"));
             std::filesystem::create_symlink(s.folder.file("elsewhere"), s.member(2));
         },
         [](const SetToRestore& s) { return CantRead(s.member(2), "Is a symbolic link"); }},
        {"diced file 3 a FIFO",
         [](SetToRestore& s) {
             std::filesystem::remove(s.member(3));
             testing::MakeFifo(s.member(3));
         },
         [](const SetToRestore& s) { return CantRead(s.member(3), "Is not a regular file"); }},
        {"diced file 1 a FIFO",
         [](SetToRestore& s) {
             // Opening a FIFO to read blocks by default until a writer opens it, and none does
             // here, so a plain open of this entry would hang the test rather than fail it.
             std::filesystem::remove(s.member(1));
             testing::MakeFifo(s.member(1));
         },
         [](const SetToRestore& s) { return CantRead(s.member(1), "Is not a regular file"); }},
        {"diced file 1 a folder",
         [](SetToRestore& s) {
             std::filesystem::remove(s.member(1));
             std::filesystem::create_directory(s.member(1));
         },
         [](const SetToRestore& s) { return CantRead(s.member(1), "Is a directory"); }},
        {"diced file 1 a link to the real one",
         [](SetToRestore& s) {
             std::filesystem::rename(s.member(1), s.folder.file("elsewhere"));
             std::filesystem::create_symlink(s.folder.file("elsewhere"), s.member(1));
         },
         [](const SetToRestore& s) { return CantRead(s.member(1), "Is a symbolic link"); }},
    };
    for (const PlantCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetToRestore s;
        c.plant(s);
        // Taken after planting, so the planted entry counts as already there, and the comparison
        // below catches an added temporary file as well as a lost entry.
        const std::vector<std::string> before = NamesIn(s.outFolder);
        testing::ScriptedDialogue ui;
        EXPECT_EQ(s.restore(ui), JobOutcome::Refused);
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message(s)});
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(NamesIn(s.outFolder), before);
        // Fails when the target exists, the restored name is still a link and the target does not
        // hold "keep". With the dangling link, the target can exist only if the restore created it
        // through the link. Where a diced file is the link, the restored name is not one, so the
        // target's bytes are not compared.
        EXPECT_FALSE(std::filesystem::exists(s.folder.file("elsewhere")) &&
                     std::filesystem::is_symlink(s.restored) &&
                     ReadFileBytes(s.folder.file("elsewhere")) != testing::BytesOf("keep"));
    }
}

TEST(RestoreSafetyTest, AnUnreadableDicedFileOneSaysSoAndWhy) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads any file";
    SetToRestore s;
    // Done after dicing, as the fixture had to write the file first; the folder's own permissions
    // stay as they are, so the file can still be found and, later, removed.
    std::filesystem::permissions(s.member(1), std::filesystem::perms::none);
    testing::ScriptedDialogue ui;
    EXPECT_EQ(s.restore(ui), JobOutcome::Refused);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{CantRead(s.member(1), "Permission denied")});
}

// A diced file 1 whose length does not fit the set is damaged, whatever password is typed; the
// password is not even asked for, and a 5 GiB sparse file is not read.
TEST(RestoreSafetyTest, ADicedFileOneOfTheWrongLengthIsDamagedNotABadPassword) {
    const std::pair<const char*, uint64_t> cases[] = {
        {"a few bytes longer", D + 3},
        {"a 5 GiB sparse file", uint64_t{5} << 30},
        {"shorter", D - 100},
    };
    for (const auto& [what, length] : cases) {
        SCOPED_TRACE(what);
        SetToRestore s(kPassword);
        // Growing the file adds a hole that reads as zeros and shrinking it cuts the tail, so the
        // header at the front stays as written and the length is the one thing that is off. The
        // length of 5 GiB also no longer fits in 32 bits.
        std::filesystem::resize_file(s.member(1), length);
        testing::ScriptedDialogue ui;
        ui.texts.push_back(kPassword);
        EXPECT_EQ(s.restore(ui), JobOutcome::Refused);
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Damaged diced file: \"" + s.member(1) +
                                                              "\".\r\nIts length does not fit the set."});
        EXPECT_EQ(ui.messages[0].caption, "Error");
        EXPECT_EQ(ui.texts.size(), 1u);  // never asked
        EXPECT_TRUE(NamesIn(s.outFolder).empty());
    }
}

TEST(RestoreSafetyTest, ASetWithoutAFileNameIsRefusedBeforeAnythingIsWritten) {
    SetToRestore s;
    // All five are renamed alike, with nothing before the number as in -01.qvl, so the set stays
    // complete and the missing name is the one thing left to refuse.
    for (int k = 1; k <= 5; ++k) std::filesystem::rename(s.member(k), MakeDicedName(s.setFolder + "/", k));
    JobState plan = testing::RestorePlanFor(s.setFolder + "/-01.qvl");
    testing::ScriptedDialogue ui;
    EXPECT_EQ(RestoreFile(plan, ui, s.outFolder), JobOutcome::Refused);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"No file name to restore to: \"" + s.setFolder + "/-01.qvl\"."});
    EXPECT_TRUE(NamesIn(s.outFolder).empty());
}

struct FailCase {
    const char* what;
    bool replacing;  // a file has the restored name before
    std::function<void(testing::SteppingDialogue&)> fail;
    std::string message;  // empty: cancelled, nothing said
};

// A write that fails or a job that is cancelled keeps nothing: no file under the restored name
// (or the old one as it was) and no temporary file.
TEST(RestoreSafetyTest, AFailedOrCancelledRestoreKeepsNothing) {
    const FailCase cases[] = {
        {"full disk, new name", false, [](auto&) { FailWriteForTesting(2, ENOSPC); }, "No space left on device"},
        {"full disk, replacing", true, [](auto&) { FailWriteForTesting(3, ENOSPC); }, "No space left on device"},
        {"flush fails", false, [](auto&) { FailFlushForTesting(1, EIO); }, "Input/output error"},
        {"cancelled, new name", false,
         [](testing::SteppingDialogue& ui) {
             // The cancel is requested from inside the job's own progress step, at a fixed
             // position, so it arrives while the restore is running and at the same place each
             // time, with no timing involved.
             ui.onStep = [](int position) {
                 if (position == 2) RequestJobCancel(SIGTERM);
             };
         },
         ""},
        {"cancelled, replacing", true,
         [](testing::SteppingDialogue& ui) {
             ui.onStep = [](int position) {
                 if (position == 4) RequestJobCancel(SIGHUP);
             };
         },
         ""},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared first in the loop body, so it is destroyed last, after the dialogue and the
        // set. Each case has its own, so that a failure armed for one is not left for the next.
        testing::SeamReset reset;
        SetToRestore s;
        if (c.replacing) testing::WriteFileBytes(s.restored, testing::BytesOf("old"));
        // Taken with "old" already in place, so the comparison at the end demands the old file
        // unchanged when replacing and an empty folder otherwise.
        const testing::FolderSnapshot before(s.outFolder);
        testing::SteppingDialogue ui;
        ui.answers.push_back(MessageAnswer::Yes);
        // Armed only now, because dicing the set and writing "old" are writes too and must not be
        // the ones that meet the failure.
        c.fail(ui);
        const JobOutcome outcome = s.restore(ui);
        if (c.message.empty()) {
            EXPECT_EQ(outcome, JobOutcome::Cancelled);
            EXPECT_EQ(ui.messages.size(), c.replacing ? 1u : 0u);  // the overwrite question only
        } else {
            EXPECT_EQ(outcome, JobOutcome::Failed);
            EXPECT_EQ(ui.messageTexts().back(), CantWrite(s.restored, c.message));
            EXPECT_EQ(ui.messages.back().caption, "Error");
        }
        EXPECT_TRUE(testing::FolderSnapshot(s.outFolder) == before);
        EXPECT_FALSE(ui.busy);
    }
}

// The result reaches the device before "Done!", and its name only once it is whole.
TEST(RestoreSafetyTest, FlushesTheRestoredFileBeforeDoneUnlessAskedNotTo) {
    for (bool flush : {true, false}) {
        SCOPED_TRACE(flush);
        SetToRestore s;
        testing::SteppingDialogue ui;
        bool partialUnderTheName = false;
        // The |= keeps a sighting from any step, so a file showing up under the final name even
        // once during the run is enough to fail the test.
        ui.onStep = [&](int) { partialUnderTheName |= std::filesystem::exists(s.restored); };
        // Read after the set is diced and compared as a difference, so that flushes made by the
        // fixture or by earlier tests do not count.
        const int before = FlushCountForTesting();
        EXPECT_EQ(s.restore(ui, flush), JobOutcome::Done);
        EXPECT_EQ(FlushCountForTesting() - before, flush ? 1 : 0);
        EXPECT_FALSE(partialUnderTheName);
        EXPECT_EQ(ReadFileBytes(s.restored), s.data);
        EXPECT_EQ(NamesIn(s.outFolder), std::vector<std::string>{"data.bin"});
    }
}

}  // namespace
}  // namespace quarvel
