// A dice writes only files it created itself, refuses names taken by links, FIFOs and folders,
// refuses a source that changes under it, says which file a failed write was for, and leaves
// nothing that passes for a set when it fails or is cancelled.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "jobs/dice_engine.h"
#include "format/diced_header.h"
#include "files/partial_file.h"
#include "format/written_set_observer.h"
#include "support/file_safety_fixture.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::NamesIn;
using testing::ReadFileBytes;
using testing::SourceAndSet;

constexpr int32_t D = testing::kSmallDice;
constexpr size_t kSize = 5 * D;  // six diced files, one write each

struct DiceRun {
    JobOutcome outcome;
    testing::SteppingDialogue ui;
};

void Dice(SourceAndSet& files, DiceRun& run, bool flush = true) {
    JobState state = testing::PlanFor(files.source, static_cast<int32_t>(files.data.size()), files.setFolder);
    state.FlushToDevice = flush;
    run.ui.answers.push_back(MessageAnswer::No);
    run.outcome = DiceFile(state, run.ui);
}

struct PlantedCase {
    const char* what;
    int member;                                                   // where the entry is planted
    std::function<void(const SourceAndSet&, const std::string&)> plant;
    std::string reason;
};

// Nothing is opened at a taken name, nothing is written, and the job says which name and why.
TEST(DiceSafetyTest, RefusesDicedNamesTakenByAnythingButAFileOfItsOwn) {
    const PlantedCase cases[] = {
        {"link to the source", 1,
         [](const SourceAndSet& s, const std::string& at) { std::filesystem::create_symlink(s.source, at); },
         "Is a symbolic link"},
        {"link to another file", 2,
         [](const SourceAndSet& s, const std::string& at) {
             testing::WriteFileBytes(s.folder.file("victim"), testing::BytesOf("victim"));
             std::filesystem::create_symlink(s.folder.file("victim"), at);
         },
         "Is a symbolic link"},
        {"dangling link", 3,
         [](const SourceAndSet& s, const std::string& at) { std::filesystem::create_symlink(s.folder.file("gone"), at); },
         "Is a symbolic link"},
        {"FIFO", 2, [](const SourceAndSet&, const std::string& at) { testing::MakeFifo(at); }, "Is not a regular file"},
        {"folder", 1, [](const SourceAndSet&, const std::string& at) { std::filesystem::create_directory(at); },
         "Is a directory"},
        {"the source under a second name", 1,
         [](const SourceAndSet& s, const std::string& at) { std::filesystem::create_hard_link(s.source, at); },
         "It is the file being diced"},
    };
    for (const PlantedCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SeamReset reset;
        SourceAndSet files(kSize);
        c.plant(files, files.member(c.member));
        const std::vector<std::string> before = NamesIn(files.setFolder);
        DiceRun run;
        Dice(files, run);
        EXPECT_EQ(run.outcome, JobOutcome::Refused);
        ASSERT_EQ(run.ui.messages.size(), 1u);
        EXPECT_EQ(run.ui.messages[0].text, "Can't write \"" + files.member(c.member) + "\": " + c.reason + ".");
        EXPECT_EQ(run.ui.messages[0].caption, "Can't copy diced files.");
        EXPECT_EQ(run.ui.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(NamesIn(files.setFolder), before);
        EXPECT_EQ(ReadFileBytes(files.source), files.data);
        if (std::filesystem::exists(files.folder.file("victim")))
            EXPECT_EQ(ReadFileBytes(files.folder.file("victim")), testing::BytesOf("victim"));
        EXPECT_FALSE(run.ui.busy);
    }
}

// A regular file at a diced name is replaced by a new file, never written through: another
// name for it keeps its bytes, and the new file belongs to whoever dices.
TEST(DiceSafetyTest, ReplacesAFileAtADicedNameWithANewOne) {
    SourceAndSet files(kSize);
    const Bytes old = testing::BytesOf("someone else's file");
    testing::WriteFileBytes(files.member(2), old);
    std::filesystem::create_hard_link(files.member(2), files.folder.file("other name"));
    if (geteuid() == 0) ASSERT_EQ(chown(files.member(2).c_str(), 65534, 65534), 0);
    const ino_t oldInode = testing::InodeOf(files.member(2));

    DiceRun run;
    Dice(files, run);
    EXPECT_EQ(run.outcome, JobOutcome::Done);
    EXPECT_NE(testing::InodeOf(files.member(2)), oldInode);
    EXPECT_EQ(ReadFileBytes(files.folder.file("other name")), old);
    struct stat status {};
    ASSERT_EQ(lstat(files.member(2).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_EQ(ReadFileBytes(files.member(2)), Bytes(files.data.begin() + (D - 271), files.data.begin() + (2 * D - 271)));
}

struct ChangeCase {
    const char* what;
    std::function<void(const SourceAndSet&)> change;
};

// A source changed between two diced files gives a failure of its own and no set at all.
TEST(DiceSafetyTest, RefusesASourceThatChangesWhileItIsDiced) {
    const ChangeCase cases[] = {
        {"rewritten, same size",
         [](const SourceAndSet& s) { testing::WriteFileBytes(s.source, testing::RandomBytes(kSize, 99)); }},
        {"grown", [](const SourceAndSet& s) { std::ofstream(s.source, std::ios::app | std::ios::binary) << "more"; }},
        {"cut short", [](const SourceAndSet& s) { std::filesystem::resize_file(s.source, 2 * D); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        SourceAndSet files(kSize);
        testing::SetFileTimes(files.source, 1'000'000'000, 1'000'000'000);  // old, so a change shows
        DiceRun run;
        run.ui.onStep = [&](int position) {
            if (position == 2) c.change(files);
        };
        Dice(files, run);
        EXPECT_EQ(run.outcome, JobOutcome::Failed);
        EXPECT_EQ(run.ui.messageTexts(), std::vector<std::string>{"File changed while it was diced: \"" + files.source +
                                                                  "\".\r\nYou may wish to try dicing again."});
        EXPECT_EQ(run.ui.messages[0].caption, "Warning!");
        EXPECT_EQ(run.ui.messages[0].icon, MessageIcon::Error);
        EXPECT_TRUE(NamesIn(files.setFolder).empty());
    }
}

struct FaultCase {
    const char* what;
    bool flush;     // the fault hits a flush, else a write
    int nth;
    int error;
    int member;     // named in the message
    std::string reason;
};

// A full disk, a failing device: the message names the diced file and the system's reason, and
// the set is gone (no header was ever written, no temporary file stays).
TEST(DiceSafetyTest, AFailedWriteNamesTheFileAndLeavesNothing) {
    const FaultCase cases[] = {
        {"first payload", false, 1, ENOSPC, 1, "No space left on device"},
        {"third diced file", false, 3, ENOSPC, 3, "No space left on device"},
        {"last diced file", false, 6, EROFS, 6, "Read-only file system"},
        {"the header, written last", false, 7, EIO, 1, "Input/output error"},
        {"flushing diced file 1", true, 1, EIO, 1, "Input/output error"},
        {"flushing diced file 4", true, 4, ENOSPC, 4, "No space left on device"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SeamReset reset;
        SourceAndSet files(kSize);
        if (c.flush)
            FailFlushForTesting(c.nth, c.error);
        else
            FailWriteForTesting(c.nth, c.error);
        DiceRun run;
        Dice(files, run);
        EXPECT_EQ(run.outcome, JobOutcome::Failed);
        EXPECT_EQ(run.ui.messageTexts(),
                  std::vector<std::string>{"Can't write \"" + files.member(c.member) + "\": " + c.reason + "."});
        EXPECT_EQ(run.ui.messages[0].caption, "Warning!");
        EXPECT_TRUE(NamesIn(files.setFolder).empty());
        EXPECT_EQ(ReadFileBytes(files.source), files.data);
    }
}

// The same job with the source coming through a pipe, written by a thread of its own as a
// program feeding standard input would; a job that stops early leaves the writer an EPIPE.
void DiceStreamOf(SourceAndSet& files, DiceRun& run, bool flush = true) {
    JobState state;
    state.DiceSize = D;
    state.SourceFile = "data.bin";
    state.TargetFolder = files.setFolder;
    state.FlushToDevice = flush;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::thread writer([&files, in = ends[1]] {
        const sighandler_t before = std::signal(SIGPIPE, SIG_IGN);
        if (write(in, files.data.data(), files.data.size())) {}
        close(in);
        std::signal(SIGPIPE, before);
    });
    run.ui.answers.push_back(MessageAnswer::No);
    run.outcome = DiceStream(state, run.ui, DiskFile(ends[0]), "standard input");
    writer.join();
}

// A full disk while a stream is diced (no free space can be asked for up front): the same
// message, and nothing left; a failed read of the stream names it.
TEST(DiceSafetyTest, AFailedWriteOrReadWhileDicingAStreamLeavesNothing) {
    const sighandler_t ignored = std::signal(SIGPIPE, SIG_IGN);
    const FaultCase cases[] = {
        {"first payload", false, 1, ENOSPC, 1, "No space left on device"},
        {"third diced file", false, 3, ENOSPC, 3, "No space left on device"},
        {"last diced file, written at the stream's end", false, 6, EROFS, 6, "Read-only file system"},
        {"the header, written last", false, 7, EIO, 1, "Input/output error"},
        {"flushing diced file 4", true, 4, ENOSPC, 4, "No space left on device"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SeamReset reset;
        SourceAndSet files(kSize);
        if (c.flush)
            FailFlushForTesting(c.nth, c.error);
        else
            FailWriteForTesting(c.nth, c.error);
        DiceRun run;
        DiceStreamOf(files, run);
        EXPECT_EQ(run.outcome, JobOutcome::Failed);
        EXPECT_EQ(run.ui.messageTexts(),
                  std::vector<std::string>{"Can't write \"" + files.member(c.member) + "\": " + c.reason + "."});
        EXPECT_TRUE(NamesIn(files.setFolder).empty());
    }
    testing::SeamReset reset;
    SourceAndSet files(kSize);
    FailReadForTesting(3, EIO);
    DiceRun run;
    DiceStreamOf(files, run);
    EXPECT_EQ(run.outcome, JobOutcome::Failed);
    EXPECT_EQ(run.ui.messageTexts(), std::vector<std::string>{"Can't read \"standard input\": Input/output error."});
    EXPECT_TRUE(NamesIn(files.setFolder).empty());
    std::signal(SIGPIPE, ignored);
}

// An earlier set under the same names stays whole until the new one is complete.
TEST(DiceSafetyTest, AFailedDiceLeavesAnEarlierSetAsItWas) {
    testing::SeamReset reset;
    SourceAndSet files(kSize);
    DiceRun first;
    Dice(files, first);
    ASSERT_EQ(first.outcome, JobOutcome::Done);
    const testing::FolderSnapshot before(files.setFolder);
    FailWriteForTesting(4, ENOSPC);
    DiceRun second;
    Dice(files, second);
    EXPECT_EQ(second.outcome, JobOutcome::Failed);
    EXPECT_TRUE(testing::FolderSnapshot(files.setFolder) == before);
}

TEST(DiceSafetyTest, ACancelledDiceLeavesNothingAndSaysNothing) {
    testing::SeamReset reset;
    SourceAndSet files(kSize);
    DiceRun run;
    run.ui.onStep = [](int position) {
        if (position == 3) RequestJobCancel(SIGINT);
    };
    Dice(files, run);
    EXPECT_EQ(run.outcome, JobOutcome::Cancelled);
    EXPECT_TRUE(run.ui.messages.empty());
    EXPECT_TRUE(NamesIn(files.setFolder).empty());
    EXPECT_FALSE(run.ui.busy);
    EXPECT_EQ(run.ui.progressPosition, 0);
}

size_t OpenDescriptors() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator()));
}

// A cancel that comes as the last bytes are written, with every diced file still to be flushed:
// none of them is put on the device, none is left, and each is closed (in the background, where
// the wait for the device does not hold the job up).
TEST(DiceSafetyTest, ACancelBeforeTheFlushesFlushesNothingAndLeavesNothing) {
    testing::SeamReset reset;
    SourceAndSet files(kSize);
    struct CancelAtTheLastFile : WrittenSetObserver {
        void payloadWritten(int32_t number, const uint8_t*, size_t) override {
            if (number == 6) RequestJobCancel(SIGTERM);
        }
        std::optional<Refusal> setWritten() override { return std::nullopt; }
        void setDropped() override {}
    } observer;
    JobState state = testing::PlanFor(files.source, static_cast<int32_t>(files.data.size()), files.setFolder);
    state.FlushToDevice = true;
    DiceRun run;
    WaitForBackgroundClosesForTesting();  // what jobs before this one dropped
    const size_t descriptors = OpenDescriptors();
    const int flushes = FlushCountForTesting();
    run.outcome = DiceFile(state, run.ui, &observer);
    EXPECT_EQ(run.outcome, JobOutcome::Cancelled);
    EXPECT_EQ(FlushCountForTesting(), flushes);
    EXPECT_TRUE(NamesIn(files.setFolder).empty());
    WaitForBackgroundClosesForTesting();
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

// "Done!" comes only after every diced file is on the device, unless the caller flushes itself.
TEST(DiceSafetyTest, FlushesEveryDicedFileBeforeDoneUnlessAskedNotTo) {
    for (bool flush : {true, false}) {
        SCOPED_TRACE(flush);
        SourceAndSet files(kSize);
        const int before = FlushCountForTesting();
        DiceRun run;
        Dice(files, run, flush);
        EXPECT_EQ(run.outcome, JobOutcome::Done);
        EXPECT_EQ(FlushCountForTesting() - before, flush ? 6 : 0);
    }
}

}  // namespace
}  // namespace quarvel
