// Recovery data made inside the dice job is the very data a separate pass over
// the finished set makes, for clear and sealed sets, and is in place before the
// job says it is done.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "common/job_cancel.h"
#include "support/set_fixture.h"
#include "recovery/par2_judge.h"
#include "recovery/recovery_in_job.h"
#include "support/seam_reset.h"

namespace quarvel::recovery {
namespace {

using testing::Bytes;
using testing::ReadFileBytes;
using testing::ScriptedDialogue;
using testing::SourceAndSet;

// Notes, at each message, whether the index of the recovery data was there.
class WatchingDialogue : public ScriptedDialogue {
public:
    std::string index;
    std::vector<bool> indexThere;

protected:
    void messageComing() override { indexThere.push_back(std::filesystem::exists(index)); }
};

struct Case {
    const char* name;
    size_t sourceSize;
    int32_t worth;
    const char* password;
    size_t memoryCap;
};

class RecoveryInJobCases : public ::testing::TestWithParam<Case> {};

TEST_P(RecoveryInJobCases, SameFilesAsAPassOverTheFinishedSet) {
    const Case& c = GetParam();
    SourceAndSet set(c.sourceSize);
    JobState state = testing::PlanFor(set.source, static_cast<int32_t>(c.sourceSize), set.setFolder);
    state.IncludePassword = *c.password != '\0';
    state.CurrentPassword = c.password;
    RecoveryPlan plan = PlanForDicedSet(set.base(), state.DicedCount, state.DiceSize, c.worth);
    plan.memoryCap = c.memoryCap;
    RecoveryInJob recovery(plan);
    WatchingDialogue ui;
    ui.index = set.base() + ".par2";
    ui.answers.push_back(MessageAnswer::No);
    ASSERT_EQ(DiceFile(state, ui, &recovery), JobOutcome::Done);
    ASSERT_EQ(ui.messageTexts(), std::vector<std::string>{"Done!\r\nOpen Target Folder?"});
    // The wait text says what the job does once the diced files are written.
    const std::vector<std::string> waits = {"wait:Dicing file...please wait...",
                                            "wait:Making recovery data...please wait...", "wait:hidden"};
    std::vector<std::string> seen;
    for (const std::string& event : ui.events)
        if (event.rfind("wait:", 0) == 0) seen.push_back(event);
    EXPECT_EQ(seen, waits);
    EXPECT_EQ(ui.indexThere, std::vector<bool>{true});  // written before the job said Done

    const std::vector<std::string> written = recovery.written();
    ASSERT_EQ(written.size(), 1u + static_cast<size_t>(c.worth));
    std::vector<Bytes> inJob;
    for (const std::string& path : written) inJob.push_back(ReadFileBytes(path));
    if (testing::Par2Available()) EXPECT_EQ(testing::RunPar2(set.setFolder, "verify -q data.bin.par2"), 0);
    for (const std::string& path : written) std::filesystem::remove(path);

    ASSERT_EQ(CreateRecoveryFiles(plan), written);
    for (size_t i = 0; i < written.size(); ++i) EXPECT_TRUE(ReadFileBytes(written[i]) == inJob[i]) << written[i];
}

INSTANTIATE_TEST_SUITE_P(Sets, RecoveryInJobCases,
                         ::testing::Values(Case{"FourFilesShortLast", 100000, 1, "", kDefaultMemoryCap},
                                           Case{"SealedSet", 100000, 2, "open sesame", kDefaultMemoryCap},
                                           Case{"TwoFilesOnly", 40000, 1, "", kDefaultMemoryCap},
                                           Case{"ThreePasses", 250000, 3, "", kPassOverhead + 5 * 4096}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Recovery data that cannot be written fails the job with the reason, and the
// set goes as well, as it goes on a cancel: the job did not make what was asked.
// Does what it is told as the first diced file is written: past the job's checks of its names.
class ChangingDialogue : public ScriptedDialogue {
public:
    std::function<void()> meanwhile;

    void stepProgress() override {
        ScriptedDialogue::stepProgress();
        if (meanwhile) std::exchange(meanwhile, nullptr)();
    }
};

TEST(RecoveryInJob, TroubleWritingIsToldAndNothingStays) {
    SourceAndSet set(100000);
    JobState state = testing::PlanFor(set.source, 100000, set.setFolder);
    RecoveryInJob recovery(PlanForDicedSet(set.base(), state.DicedCount, state.DiceSize, 1));
    ChangingDialogue ui;
    // A folder there from the start is refused before anything is written; one that comes while
    // the set is written leaves nothing to put in its place.
    ui.meanwhile = [&] { std::filesystem::create_directory(set.base() + ".par2"); };
    EXPECT_EQ(DiceFile(state, ui, &recovery), JobOutcome::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Recovery Data");
    EXPECT_EQ(ui.messages[0].text.rfind("The recovery data could not be written: ", 0), 0u) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find(set.base() + ".par2"), std::string::npos) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("The diced files were removed as well"), std::string::npos);
    std::filesystem::remove(set.base() + ".par2");
    EXPECT_TRUE(std::filesystem::is_empty(set.setFolder));
}

// A disk that fills while the recovery data is written: the message names the recovery file and
// the system's reason, and nothing of the set or its recovery data stays, hidden files included.
TEST(RecoveryInJob, AFullDiskWhileWritingRecoveryLeavesNothing) {
    struct Fault {
        int nth;  // the dice's own writes are 1 to 5: four diced files, then the header
        const char* file;
    };
    for (const Fault fault : {Fault{6, ".par2"}, Fault{8, ".vol00+8.par2"}, Fault{30, ".vol08+8.par2"}}) {
        SCOPED_TRACE(fault.nth);
        testing::SeamReset reset;
        SourceAndSet set(100000);
        JobState state = testing::PlanFor(set.source, 100000, set.setFolder);
        RecoveryInJob recovery(PlanForDicedSet(set.base(), state.DicedCount, state.DiceSize, 2));
        ScriptedDialogue ui;
        FailWriteForTesting(fault.nth, ENOSPC);
        EXPECT_EQ(DiceFile(state, ui, &recovery), JobOutcome::Failed);
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{
                                         "The recovery data could not be written: \"" + set.base() + fault.file +
                                         "\": No space left on device\r\nThe diced files were removed as well: "
                                         "nothing was kept."});
        EXPECT_EQ(testing::NamesIn(set.setFolder), std::vector<std::string>{});
    }
}

// Recovery data at the set's names that describes another file is someone's own: a dice, which
// removes the stale recovery data of its set, leaves it alone.
TEST(RecoveryInJob, RecoveryDataOfOtherFilesAtTheSetsNamesStays) {
    SourceAndSet set(100000);
    const std::string notes = set.setFolder + "/notes.txt";
    testing::WriteFileBytes(notes, testing::RandomBytes(5000, 3));
    RecoveryPlan theirs;
    theirs.dicedBase = set.base();
    theirs.files = {notes};
    theirs.sliceSize = 1024;
    theirs.recoverySlices = 2;
    theirs.sync = false;
    const std::vector<std::string> written = CreateRecoveryFiles(theirs);
    JobState state = testing::PlanFor(set.source, 100000, set.setFolder);
    RecoveryInJob none(PlanForDicedSet(set.base(), state.DicedCount, state.DiceSize, 0));
    ScriptedDialogue ui;
    ui.answers.push_back(MessageAnswer::No);
    ASSERT_EQ(DiceFile(state, ui, &none), JobOutcome::Done);
    for (const std::string& path : written) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

// Cancels the job as the recovery pass starts, or just after it ends.
class CancellingRecovery : public RecoveryInJob {
public:
    CancellingRecovery(RecoveryPlan plan, bool afterThePass) : RecoveryInJob(std::move(plan)), after_(afterThePass) {}
    std::optional<Refusal> setWritten() override {
        if (!after_) RequestJobCancel(0);
        std::optional<Refusal> trouble = RecoveryInJob::setWritten();
        if (after_) RequestJobCancel(0);
        return trouble;
    }

private:
    bool after_;
};

// A cancel once the set is written, while its recovery data is made or just after, leaves
// neither the set nor any recovery file, and says nothing more than that it was cancelled.
TEST(RecoveryInJob, ACancelKeepsNeitherTheSetNorItsRecoveryData) {
    for (const bool afterThePass : {false, true}) {
        for (const size_t memoryCap : {kDefaultMemoryCap, kPassOverhead + 5 * 4096}) {
            SCOPED_TRACE(std::string(afterThePass ? "after" : "during") + " the pass, cap " + std::to_string(memoryCap));
            ClearJobCancel();
            SourceAndSet set(250000);
            JobState state = testing::PlanFor(set.source, 250000, set.setFolder);
            RecoveryPlan plan = PlanForDicedSet(set.base(), state.DicedCount, state.DiceSize, 3);
            plan.memoryCap = memoryCap;
            CancellingRecovery recovery(plan, afterThePass);
            ScriptedDialogue ui;
            EXPECT_EQ(DiceFile(state, ui, &recovery), JobOutcome::Cancelled);
            ClearJobCancel();
            EXPECT_EQ(ui.messages.size(), 0u);
            EXPECT_TRUE(std::filesystem::is_empty(set.setFolder));
            EXPECT_TRUE(std::filesystem::exists(set.source));
        }
    }
}

}  // namespace
}  // namespace quarvel::recovery
