/*
 * Checks how a source file is divided into at most 99 diced files, and when that is refused,
 * without touching a real disk. A FakeMachine hands free space, file sizes and a temporary folder
 * to MakeDicePlan and PlanDice through a PlanEnvironment. The outcome holds either a DicePlan or a
 * Refusal, and CommitDicePlan writes an accepted plan into the JobState that the next planning
 * call reads. The later tests call the size functions directly. One sum runs through the expected
 * numbers: 271 header bytes are added to the source size, and the total is divided by the diced
 * size, rounding up.
 */
#include "jobs/dice_plan.h"
#include "jobs/target_folder_check.h"
#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace quarvel {
namespace {

// A machine with drive letters: free space per drive, sizes per file, a temporary folder on T:.
struct FakeMachine {
    // Keys are upper-case letters, because the lookup below raises the path's letter before
    // searching. T starts with plenty of room, so a case that is refused for space on C also shows
    // that T was not used instead.
    std::map<char, int64_t> driveFree{{'C', 10'000'000'000}, {'T', 10'000'000'000}};
    // Keyed by the exact path string, with no case folding: a test must plan with the same
    // spelling it stored. A path that is absent stands for a file that cannot be opened.
    std::map<std::string, int64_t> fileSizes;
    std::string tempFolder = "T:\\Temp\\";

    // The lambdas keep a pointer to this machine, so it must outlive the environment. They read
    // the maps at call time, so a later change to driveFree shows even through an environment made
    // earlier.
    PlanEnvironment environment() const {
        PlanEnvironment env;
        env.freeSpace = [this](const std::string& path) -> int64_t {
            if (path.size() < 2 || path[1] != ':') return -1;  // no drive: a network path, say
            // The cast to unsigned char is needed because std::toupper is undefined for negative
            // values, which a plain char above 127 can be.
            auto drive = driveFree.find(static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))));
            // -1 means the drive cannot be read, which is distinct from 0, a drive that is full:
            // the first refuses the plan as unavailable, the second sends it to the temporary
            // folder.
            return drive == driveFree.end() ? -1 : drive->second;
        };
        env.fileSize = [this](const std::string& path) -> int64_t {
            auto file = fileSizes.find(path);
            return file == fileSizes.end() ? -1 : file->second;
        };
        env.tempFolder = [this] { return tempFolder; };
        // Set explicitly because the fake paths use drive letters and backslashes, which other
        // path rules would split differently.
        env.rules = kDriveLetterPaths;
        return env;
    }
};

const std::string kLimitText = "Number of diced files is greater than 99.\r\nTry increasing the diced filesize.";
// The plan's refusal: the limit message, then the smallest size that would do.
std::string LimitRefusalText(const std::string& smallest) {
    // Joins with \r\n because the limit message itself uses that line ending, and the tests
    // compare the whole text exactly.
    return kLimitText + "\r\nThe smallest diced file size that fits is " + smallest + ".";
}
const std::string kTooFull = "Destination drive is too full or too small to copy diced files to.";
const std::string kTooSmall = "File is smaller than size of diced files.";
const std::string kUnavailable = "Destination drive is unavailable.";
const std::string kCantCopy = "Can't copy diced files.";
const std::string kNoDice = "No dice files needed.";

// One refused plan: the inputs and the exact text and caption expected. A size of -1 means that no
// file is registered on the fake machine.
struct RefusalCase {
    const char* what;
    std::string path;
    int64_t size;
    int64_t free;  // of drive C
    int64_t diceSize;
    std::string text;
    std::string caption;
};

// Each test in its place: the first that fails speaks, the later ones are not reached.
TEST(DicePlanTest, RefusesWithTheFirstFailingTestsMessage) {
    // Several rows break two rules at once to pin the order: drive available, source larger than
    // the diced size, enough space, then the limit of 99. The limit rows sit one byte over:
    // 138'682'098 + 271 = 99 x 1'400'832 + 1, so a 100th file is needed. At 64 GiB - 1 the same
    // excess leaves no larger size to suggest, hence the different second line.
    const RefusalCase cases[] = {
        {"exactly the dice size", "C:\\a.bin", 1'400'832, 1'000'000'000, kDefaultDiceSize, kTooSmall, kNoDice},
        {"a file that cannot be opened", "C:\\a.bin", -1, 1'000'000'000, kDefaultDiceSize, kTooSmall, kNoDice},
        {"a network path", "\\\\server\\share\\a.bin", 5'000'000, 1'000'000'000, kDefaultDiceSize, kUnavailable,
         kCantCopy},
        {"an unknown drive, before the size", "Q:\\a.bin", 10, 1'000'000'000, kDefaultDiceSize, kUnavailable,
         kCantCopy},
        {"one byte short of the space", "C:\\a.bin", 1'400'833, 1'680'999, kDefaultDiceSize, kTooFull, kCantCopy},
        {"too small, before the space", "C:\\a.bin", 1'000, 10, kDefaultDiceSize, kTooSmall, kNoDice},
        {"100 diced files", "C:\\a.bin", 138'682'098, 1'000'000'000, kDefaultDiceSize, LimitRefusalText("2 MB"),
         kCantCopy},
        {"space before the limit", "C:\\a.bin", 138'682'098, 1'000, kDefaultDiceSize, kTooFull, kCantCopy},
        {"6 GB in 31 MB diced files", "C:\\a.bin", 6'000'000'000, 1'000'000'000'000, 32'505'856,
         LimitRefusalText("58 MB"), kCantCopy},
        {"4 GiB, one byte short of the space", "C:\\a.bin", 4'294'967'296, 5'153'960'754, 4'294'967'295, kTooFull,
         kCantCopy},
        {"100 diced files of 64 GiB - 1", "C:\\a.bin", 99 * 68'719'476'735LL - 270, 1'000'000'000'000'000, 68'719'476'735,
         kLimitText + "\r\nEven the largest diced file size, 64 GB - 1 byte, gives more than 99 diced files.",
         kCantCopy},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMachine machine;
        machine.driveFree['C'] = c.free;
        // Leaving the entry out, instead of storing -1, sends the case through the same lookup
        // failure as a path nobody registered.
        if (c.size >= 0) machine.fileSizes[c.path] = c.size;
        JobState state;
        state.DiceSize = c.diceSize;
        auto outcome = MakeDicePlan(c.path, state, machine.environment());
        // ASSERT, not EXPECT, because std::get on the wrong alternative would throw. It also ends
        // the whole test, so rows after a failing one do not run.
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
        EXPECT_EQ(std::get<Refusal>(outcome).text, c.text);
        EXPECT_EQ(std::get<Refusal>(outcome).caption, c.caption);
    }
}

// The window's plan: a size that does not suit the source still gives its plan, with the fault
// that the command line's refusal names; a file with no size to show is refused as before.
TEST(DicePlanTest, ASizeThatDoesNotSuitGivesThePlanWithItsFault) {
    // One row is run through both PlanDice and MakeDicePlan with a default JobState, to compare
    // the lenient answer with the strict one.
    struct Case {
        const char* what;
        int64_t size;
        int64_t free;
        std::optional<DiceSizeFault> fault;  // nothing: refused
        int32_t count;
    };
    // The counts include the header even where the size is at fault: 1'400'832 + 271 bytes need 2
    // files, and 1'000 + 271 fit in 1. A shortage of space is not such a fault: it refuses the
    // plan in both functions, as the rows with 10 and 1'000 bytes free show.
    const Case cases[] = {
        {"100 diced files", 138'682'098, 1'000'000'000, DiceSizeFault::TooManyFiles, 100},
        {"99 diced files", 138'682'097, 1'000'000'000, DiceSizeFault::None, 99},
        {"exactly the dice size", 1'400'832, 1'000'000'000, DiceSizeFault::TooSmall, 2},
        {"a small file", 1'000, 1'000'000'000, DiceSizeFault::TooSmall, 1},
        {"a small file without the space", 1'000, 10, std::nullopt, 0},
        {"a file that cannot be opened", -1, 1'000'000'000, std::nullopt, 0},
        {"100 diced files without the space", 138'682'098, 1'000, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMachine machine;
        machine.driveFree['C'] = c.free;
        if (c.size >= 0) machine.fileSizes["C:\\a.bin"] = c.size;
        const auto planned = PlanDice("C:\\a.bin", JobState{}, machine.environment());
        const auto made = MakeDicePlan("C:\\a.bin", JobState{}, machine.environment());
        if (!c.fault) {
            ASSERT_TRUE(std::holds_alternative<Refusal>(planned));
            // Compares the two functions with each other, so the wording stays tied together
            // without being repeated here. The exact texts are pinned by the refusal test above.
            EXPECT_EQ(std::get<Refusal>(planned).text, std::get<Refusal>(made).text);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<DicePlan>(planned));
        const DicePlan& plan = std::get<DicePlan>(planned);
        EXPECT_EQ(plan.fault, *c.fault);
        EXPECT_EQ(plan.dice.count, c.count);
        EXPECT_EQ(plan.sourceSize, c.size);
        // With no fault there is no refusal to compare, so the strict function's result is left to
        // the acceptance test below.
        if (*c.fault == DiceSizeFault::None) continue;
        ASSERT_TRUE(std::holds_alternative<Refusal>(made));
        // The fault alone, with the source size, must be enough to rebuild the refusal. The source
        // size is needed because the limit text names the smallest size that fits.
        EXPECT_EQ(std::get<Refusal>(made).text, DiceSizeFaultRefusal(*c.fault, c.size).text);
    }
}

// One accepted plan. lastSize is the number of bytes in the last diced file, with 0 standing for a
// last file that is exactly full, not an empty one.
struct AcceptCase {
    const char* what;
    std::string path;
    int64_t size;
    int64_t free;
    int64_t diceSize;
    int32_t count;
    int64_t lastSize;
    std::string folder;
};

TEST(DicePlanTest, CountsTheDicedFilesAndTargetsTheSourcesFolder) {
    // Row one: 1'400'833 + 271 = 1'401'104, which is one full file and 272 bytes over. Row two:
    // 2'801'393 + 271 is exactly 2 x 1'400'832, so the last size is 0. Rows with 1'681'000 and
    // 5'153'960'755 bytes free have exactly the space required, which is accepted; the refusal
    // test has the same sources one byte short.
    const AcceptCase cases[] = {
        {"one byte over", "C:\\data\\a.bin", 1'400'833, 1'681'000, kDefaultDiceSize, 2, 272, "C:\\data"},
        {"a full last file", "C:\\data\\a.bin", 2'801'393, 1'000'000'000, kDefaultDiceSize, 2, 0, "C:\\data"},
        {"99 diced files", "C:\\a.bin", 138'682'097, 1'000'000'000, kDefaultDiceSize, 99, 0, "C:\\"},
        {"lower-case drive", "c:\\x\\y\\a.bin", 3'000'000, 1'000'000'000, kDefaultDiceSize, 3, 198'607, "c:\\x\\y"},
        {"the largest size the format holds", "C:\\big", 2'147'483'647, 1'000'000'000'000, 32'505'856, 67,
         2'097'422, "C:\\"},
        {"the smallest large set", "C:\\big", 2'147'483'648, 1'000'000'000'000, 32'505'856, 67, 2'097'423, "C:\\"},
        {"4 GiB on FAT32", "C:\\big", 4'294'967'296, 5'153'960'755, 4'294'967'295, 2, 272, "C:\\"},
        {"99 diced files of 64 GiB - 1", "C:\\big", 99 * 68'719'476'735LL - 271, 1'000'000'000'000'000,
         68'719'476'735, 99, 0, "C:\\"},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMachine machine;
        machine.driveFree['C'] = c.free;
        machine.fileSizes[c.path] = c.size;
        JobState state;
        state.DiceSize = c.diceSize;
        auto outcome = MakeDicePlan(c.path, state, machine.environment());
        ASSERT_TRUE(std::holds_alternative<DicePlan>(outcome));
        const DicePlan& plan = std::get<DicePlan>(outcome);
        EXPECT_EQ(plan.sourceFile, c.path);
        EXPECT_EQ(plan.sourceSize, c.size);
        EXPECT_EQ(plan.dice.count, c.count);
        EXPECT_EQ(plan.dice.lastSize, c.lastSize);
        EXPECT_EQ(plan.targetFolder, c.folder);
        EXPECT_FALSE(plan.usesTempFolder);
    }
}

// Follows one JobState through three plans. The switch to the temporary folder happens when the
// source's drive has 0 bytes free; a drive that is merely short is refused, as the row with
// 1'680'999 bytes in the first test shows.
TEST(DicePlanTest, AFullSourceDriveSendsTheSetToTheTemporaryFolderAndItStaysThere) {
    FakeMachine machine;
    machine.driveFree['C'] = 0;
    machine.driveFree['T'] = 1'681'000;  // the temporary folder's drive is the one measured
    machine.fileSizes["C:\\data\\a.bin"] = 1'400'833;
    machine.fileSizes["D:\\b.bin"] = 1'400'833;
    machine.driveFree['D'] = 1'000'000'000;
    JobState state;

    auto first = MakeDicePlan("C:\\data\\a.bin", state, machine.environment());
    ASSERT_TRUE(std::holds_alternative<DicePlan>(first));
    // The temporary folder is taken as the environment gives it, closing backslash included,
    // unlike a folder cut from a source path.
    EXPECT_EQ(std::get<DicePlan>(first).targetFolder, "T:\\Temp\\");
    EXPECT_TRUE(std::get<DicePlan>(first).usesTempFolder);
    // The commit is what makes the temporary target last: the next call learns of it from state
    // alone.
    CommitDicePlan(std::get<DicePlan>(first), state);
    EXPECT_TRUE(state.TempTarget);
    EXPECT_EQ(state.TargetFolder, "T:\\Temp\\");

    // A later source on a drive with room keeps the target; its own drive is measured.
    auto second = MakeDicePlan("D:\\b.bin", state, machine.environment());
    ASSERT_TRUE(std::holds_alternative<DicePlan>(second));
    EXPECT_EQ(std::get<DicePlan>(second).targetFolder, "T:\\Temp\\");
    CommitDicePlan(std::get<DicePlan>(second), state);
    EXPECT_TRUE(state.TempTarget);

    // D is now one byte short of the 1'681'000 required, while T still has exactly enough. The
    // refusal shows that once the target is kept, the space test looks at the source's drive and
    // not at the target's.
    machine.driveFree['D'] = 1'680'999;
    auto third = MakeDicePlan("D:\\b.bin", state, machine.environment());
    ASSERT_TRUE(std::holds_alternative<Refusal>(third));
    EXPECT_EQ(std::get<Refusal>(third).text, kTooFull);
}

TEST(DicePlanTest, ATemporaryFolderWithoutRoomOrUnreadableFailsTheSpaceTest) {
    // Unreadable, full, and one byte short of 1'681'000. The unreadable temporary drive gives the
    // too-full message, not the unavailable one, which is for the source's own drive.
    for (int64_t tempFree : {int64_t{-1}, int64_t{0}, int64_t{1'680'999}}) {
        SCOPED_TRACE(tempFree);
        FakeMachine machine;
        machine.driveFree['C'] = 0;
        machine.driveFree['T'] = tempFree;
        machine.fileSizes["C:\\a.bin"] = 1'400'833;
        auto outcome = MakeDicePlan("C:\\a.bin", JobState{}, machine.environment());
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
        EXPECT_EQ(std::get<Refusal>(outcome).text, kTooFull);
    }
}

TEST(DicePlanTest, CommitSetsTheJobStateAndARefusalLeavesItAlone) {
    FakeMachine machine;
    machine.fileSizes["C:\\data\\a.bin"] = 3'000'000;
    JobState state;
    // Given a value beforehand so that the last check can tell an untouched field from one that
    // the commit cleared.
    state.DicedBase = "C:\\sets\\old";
    auto outcome = MakeDicePlan("C:\\data\\a.bin", state, machine.environment());
    ASSERT_TRUE(std::holds_alternative<DicePlan>(outcome));
    CommitDicePlan(std::get<DicePlan>(outcome), state);
    EXPECT_EQ(state.SourceFile, "C:\\data\\a.bin");
    EXPECT_EQ(state.SourceSize, 3'000'000);
    EXPECT_EQ(state.TargetFolder, "C:\\data");
    EXPECT_FALSE(state.TempTarget);
    EXPECT_EQ(state.DicedCount, 3);
    // 3'000'000 + 271 - 2 x 1'400'832 = 198'607.
    EXPECT_EQ(state.LastDicedSize, 198'607);
    EXPECT_EQ(state.DicedBase, "C:\\sets\\old");
}

// 1.2 x 1'400'833 = 1'680'999.6, which rounds up to 1'681'000; 1.2 x 2'147'483'647 ends in .4 and
// rounds down. A tie cannot occur, since a fifth of a whole number never ends in one half. The
// second result no longer fits in 32 bits, so the function must return a wider type.
TEST(RequiredSpaceTest, IsTheNearestWholeNumberToOnePointTwoTimesTheSize) {
    EXPECT_EQ(RequiredSpace(1'400'833), 1'681'000);
    EXPECT_EQ(RequiredSpace(0), 0);
    EXPECT_EQ(RequiredSpace(2'147'483'647), 2'576'980'376);
    for (int32_t size : {1, 2, 3, 4, 7, 1'400'832, 999'999'999, 2'147'483'646}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(RequiredSpace(size), std::llround(1.2L * size));
    }
    // Sizes no 32-bit count holds, up to where 6 x size would pass the 64-bit range.
    for (int64_t size : {int64_t{2'147'483'648}, int64_t{6'442'450'943}, int64_t{1} << 62, INT64_MAX / 5 * 4}) {
        // The last size is about four fifths of the 64-bit maximum. Its result, 0.96 of that
        // maximum, still fits, though six times the size would not.
        SCOPED_TRACE(size);
        EXPECT_EQ(RequiredSpace(size), std::llround(1.2L * size));
    }
}

TEST(PlanTextsTest, LimitMessageIsBuiltFromTheLimit) {
    EXPECT_EQ(LimitMessage(99).english(), kLimitText);
    // A second limit shows that the number is inserted, not part of a fixed string.
    EXPECT_EQ(LimitMessage(7).english(), "Number of diced files is greater than 7.\r\nTry increasing the diced filesize.");
}

}  // namespace
}  // namespace quarvel

namespace quarvel {
namespace {

// The volume tests see only the drive; a folder on it where this user cannot create files is
// refused by name, with the system's reason, under the caption the caller gives.
TEST(FolderWriteRefusalTest, NamesTheFolderAndTheReason) {
    // Only createRefusal is filled in, so both answers below rest on that one question about the
    // folder.
    PlanEnvironment env;
    env.createRefusal = [](const std::string& folder) -> std::optional<std::string> {
        if (folder == "/usr/share") return std::string("Permission denied");
        return std::nullopt;
    };
    const auto refused = FolderWriteRefusal("/usr/share", env, kDiceRefusalCaption);
    ASSERT_TRUE(refused);
    // The system's reason arrives without a full stop, and the message adds one.
    EXPECT_EQ(refused->text, "Can't write to folder: \"/usr/share\".\r\nPermission denied.");
    EXPECT_EQ(refused->caption, "Can't copy diced files.");
    EXPECT_EQ(FolderWriteRefusal("/home/user/Videos", env, kRestoreRefusalCaption), std::nullopt);
}

}  // namespace
}  // namespace quarvel

namespace quarvel {
namespace {

// Resizing needs just the source size and the new diced size, with no drive or path, so it yields
// a DiceCount where planning yields a DicePlan.
TEST(ResizeDicePlanTest, RecomputesTheCountAndTheLastSize) {
    struct Case {
        int32_t source, size, count, last;
    };
    // First row: 10'000'000 + 271 - 9 x 1'048'576 = 563'087. In the last row the source is the
    // largest 32-bit value, so adding the 271 header bytes must be done in a wider type:
    // 2'147'483'918 - 68 x 31'457'280 = 8'388'878.
    const Case cases[] = {
        {10'000'000, 1'048'576, 10, 563'087},
        {3 * 1'048'576 - 271, 1'048'576, 3, 0},        // a full last file
        {99 * 32'768 - 271, 32'768, 99, 0},            // exactly at the limit
        {2'147'483'647, 30 * 1'048'576, 69, 8'388'878},  // counted without wrapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        auto outcome = ResizeDicePlan(c.source, c.size);
        ASSERT_TRUE(std::holds_alternative<DiceCount>(outcome));
        EXPECT_EQ(std::get<DiceCount>(outcome).count, c.count);
        EXPECT_EQ(std::get<DiceCount>(outcome).lastSize, c.last);
    }
}

TEST(ResizeDicePlanTest, RefusesTooManyFilesAndASizeNotBelowTheSource) {
    auto tooMany = ResizeDicePlan(10'000'000, 32'768);  // 306 diced files
    ASSERT_TRUE(std::holds_alternative<Refusal>(tooMany));
    // 10'000'271 / 99 is about 101'013 bytes. 96 KB is below that and would give 102 files; 128
    // KB, the next step, gives 77.
    EXPECT_EQ(std::get<Refusal>(tooMany).text,
              "Number of diced files is greater than 99.\r\nTry increasing the diced filesize.\r\n"
              "The smallest diced file size that fits is 128 KB.");
    EXPECT_EQ(std::get<Refusal>(tooMany).caption, "Can't copy diced files.");

    // One size above the source and one equal to it. Equality is refused although the header would
    // push the data into a second file, because the bare source size is what gets compared.
    for (int32_t size : {2'097'152, 2'000'000}) {
        SCOPED_TRACE(size);
        auto tooBig = ResizeDicePlan(2'000'000, size);
        ASSERT_TRUE(std::holds_alternative<Refusal>(tooBig));
        EXPECT_EQ(std::get<Refusal>(tooBig).text, "File is smaller than size of diced files.");
        EXPECT_EQ(std::get<Refusal>(tooBig).caption, "No dice files needed.");
    }
}

}  // namespace
}  // namespace quarvel

namespace quarvel {
namespace {

TEST(DiceSizesTest, SixtyThreeDistinctSizesInThreeRanges) {
    const auto sizes = AllDiceSizes();
    // Passing the list through a set proves that the sizes are distinct, since a duplicate would
    // lower the count.
    EXPECT_EQ(std::set<int32_t>(sizes.begin(), sizes.end()).size(), 63u);
    // The default comes first, out of numeric order. Indexes 1 to 31 run from 32 KB to 31 x 32 KB,
    // and 32 to 62 from 1 MB to 31 MB, which makes 1 + 31 + 31 = 63. Code that searches for the
    // smallest size cannot simply take the first match.
    EXPECT_EQ(sizes[0], 1'400'832);
    EXPECT_EQ(sizes[1], 32'768);
    EXPECT_EQ(sizes[31], 1'015'808);
    EXPECT_EQ(sizes[32], 1'048'576);
    EXPECT_EQ(sizes[62], 32'505'856);
}

// The size a refusal names and the window offers: the smallest the window can take (one of the
// 63, a preset, a whole number of MB from 32 MB, the largest) that holds the source in 99 diced
// files; the window's size just below it gives 100.
TEST(DiceSizesTest, TheSmallestFittingSizeIsTheSmallestTheWindowTakesThatHoldsTheSourceIn99Files) {
    constexpr int64_t MB = 1'048'576;
    // One byte less than 65'536 MB, so it is not a whole number of MB and has to be handled as a
    // size of its own.
    constexpr int64_t kLargest = 68'719'476'735;
    // One byte less than 4096 MB, so in ascending order it falls between 4095 MB and 4096 MB.
    constexpr int64_t kFat32 = 4'294'967'295;
    struct Case {
        const char* what;
        int64_t source;
        std::optional<int64_t> smallest;
        int64_t below;  // the window's size just below it; 0 for none
    };
    // Sources come in pairs around a boundary: 99 x size - 271 fills 99 files exactly, and one
    // byte more forces the next size. For 6 GB, 6'000'000'271 / 99 is about 60'606'064; 57 MB is
    // 59'768'832 and too small, 58 MB is 60'817'408 and fits.
    const Case cases[] = {
        {"99 x 32 KB exactly", 99 * 32'768 - 271, 32'768, 0},
        {"one byte past 99 x 32 KB", 99 * 32'768 - 270, 65'536, 32'768},
        {"99 x the default exactly", 99 * 1'400'832LL - 271, 1'400'832, MB},
        {"one byte past 99 x the default", 99 * 1'400'832LL - 270, 2 * MB, 1'400'832},
        {"3 GB: one of the 63", 3'000'000'000, 29 * MB, 28 * MB},
        {"99 x 31 MB exactly", 99 * 31 * MB - 271, 31 * MB, 30 * MB},
        {"one byte past 99 x 31 MB: the first other size", 99 * 31 * MB - 270, 32 * MB, 31 * MB},
        {"6 GB", 6'000'000'000, 58 * MB, 57 * MB},
        {"40 GiB: 414 MB, not the 500 MB preset", 40 * 1024 * MB, 414 * MB, 413 * MB},
        {"the smallest large set", 2'147'483'648, 21 * MB, 20 * MB},
        {"one byte past 99 x 2 GB", 99 * 2048 * MB - 270, 2049 * MB, 2048 * MB},
        {"one byte past 99 x 4095 MB: FAT32 below 4096 MB", 99 * 4095 * MB - 270, kFat32, 4095 * MB},
        {"one byte past 99 x FAT32", 99 * kFat32 - 270, 4096 * MB, kFat32},
        {"one byte past 99 x 8128 MB", 99 * 8128 * MB - 270, 8129 * MB, 8128 * MB},
        {"99 x 65535 MB exactly", 99 * 65'535 * MB - 271, 65'535 * MB, 65'534 * MB},
        {"one byte past 99 x 65535 MB", 99 * 65'535 * MB - 270, kLargest, 65'535 * MB},
        {"99 x the largest size exactly", 99 * kLargest - 271, kLargest, 65'535 * MB},
        {"one byte past 99 x the largest size", 99 * kLargest - 270, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SmallestFittingDiceSize(c.source), c.smallest);
        if (c.smallest) {
            const int64_t carried = c.source + 271;
            // Rounds the division up by adding size - 1 first, as a second calculation that
            // CountDicedFiles must agree with.
            EXPECT_EQ(CountDicedFiles(c.source, *c.smallest).count, (carried + *c.smallest - 1) / *c.smallest);
            EXPECT_LE(CountDicedFiles(c.source, *c.smallest).count, 99);
        }
        if (c.below != 0) {
            // Proves that the answer is the smallest: the next size down already needs more than
            // 99 files.
            EXPECT_GT(CountDicedFiles(c.source, c.below).count, 99);
        }
    }
}

// "Into N pieces": the smallest size that makes exactly N diced files of the source (header
// counted), checked against the arithmetic: N files at it, more one byte below it (or it is the
// smallest size); none where the smallest size already makes fewer or no size is small enough.
TEST(DiceSizesTest, TheSizeForNPiecesIsTheSmallestThatMakesExactlyN) {
    constexpr int64_t kLargest = 68'719'476'735;
    struct Case {
        const char* what;
        int64_t source;
        int32_t pieces;
        std::optional<int64_t> size;
    };
    // The size is the carried bytes divided by the pieces, rounded up, but not under 32'768. For
    // 100'000 bytes in 4, 100'271 / 4 is about 25'068, so 32'768 is used and still makes 4. In 5
    // pieces the same floor makes 4 again, so there is no answer. The result need not be one of
    // the offered sizes.
    const Case cases[] = {
        {"10,000,000 bytes in 2: half the carried bytes, rounded up", 10'000'000, 2, 5'000'136},
        {"carried bytes that divide exactly", 3 * 1'000'000 - 271, 3, 1'000'000},
        {"6 GB in 99", 6'000'000'000, 99, 60'606'064},
        {"6 GB in 7", 6'000'000'000, 7, 857'142'896},
        {"99 x 32 KB exactly", 99 * 32'768 - 271, 99, 32'768},
        {"one byte past 99 x 32 KB", 99 * 32'768 - 270, 99, 32'769},
        {"100,000 bytes in 4: the smallest size", 100'000, 4, 32'768},
        {"100,000 bytes in 5: the smallest size makes 4", 100'000, 5, std::nullopt},
        {"98 x 32 KB carried in 99", 98 * 32'768 - 271, 99, std::nullopt},
        {"one byte more than 32 KB in 2", 32'769, 2, 32'768},
        {"32 KB: too small to dice", 32'768, 2, std::nullopt},
        {"twice the largest size carried, in 2", 2 * kLargest - 271, 2, kLargest},
        {"one byte past twice the largest size, in 2", 2 * kLargest - 270, 2, std::nullopt},
        {"one byte past twice the largest size, in 3", 2 * kLargest - 270, 3, (2 * kLargest + 1 + 2) / 3},
        {"1 piece is no dice", 10'000'000, 1, std::nullopt},
        {"100 pieces: past the limit", 10'000'000, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DiceSizeForPieces(c.source, c.pieces), c.size);
        if (!c.size) continue;
        const int64_t carried = c.source + 271;
        EXPECT_EQ((carried + *c.size - 1) / *c.size, c.pieces);
        EXPECT_EQ(CountDicedFiles(c.source, *c.size).count, c.pieces);
        // At the 32'768 floor one byte less may give the same count: 32'769 + 271 bytes make 2
        // files either way. The check for the smallest size therefore applies above the floor.
        if (*c.size > 32'768) EXPECT_GT(CountDicedFiles(c.source, *c.size - 1).count, c.pieces);
    }
}

// What is typed under "Other size" is taken exactly as typed, in the unit shown, or not at all.
TEST(DiceSizesTest, ATypedOtherSizeIsTakenExactlyOrRefused) {
    // unit is the number of bytes in one typed unit, and point is the locale's decimal character.
    // The accepted values come to whole MB, from 32 MB to 65'535 MB.
    constexpr int64_t MB = 1'048'576;
    constexpr int64_t GB = 1024 * MB;
    struct Case {
        const char* typed;
        char point;
        int64_t unit;
        std::optional<int64_t> bytes;
    };
    // A fraction is accepted when it comes to a whole MB: 0.03125 GB is 32 MB, while 1.1 GB is
    // 1126.4 MB and is refused. Spaces around the number, leading zeros and trailing zeros do not
    // matter; signs, exponents and unit names are refused. The twenty-digit row would overflow 64
    // bits and must be refused, not wrapped into the range.
    const Case cases[] = {
        {"40", '.', MB, 40 * MB},
        {"32", '.', MB, 32 * MB},
        {"31", '.', MB, std::nullopt},          // below the range, not taken as 32
        {"65535", '.', MB, 65'535 * MB},
        {"65536", '.', MB, std::nullopt},       // 64 GB: one byte past the largest size
        {"70000", '.', MB, std::nullopt},       // not cut to 7000
        {"1.5", '.', GB, 1536 * MB},
        {"1,5", ',', GB, 1536 * MB},            // the locale's comma
        {"1,5", '.', GB, std::nullopt},         // a comma where the locale writes a point: not 15
        {"1.5", ',', GB, std::nullopt},
        {"0.03125", '.', GB, 32 * MB},
        {" 2 ", '.', GB, 2 * GB},
        {"2.000", '.', GB, 2 * GB},
        {"007", '.', GB, 7 * GB},
        {"63", '.', GB, 63 * GB},
        {"64", '.', GB, std::nullopt},
        {"65", '.', GB, std::nullopt},          // not cut to 6
        {"1.1", '.', GB, std::nullopt},         // 1126.4 MB: not a whole MB
        {"40.5", '.', MB, std::nullopt},
        {"-5", '.', GB, std::nullopt},          // not taken as 5
        {"+5", '.', GB, std::nullopt},
        {"", '.', MB, std::nullopt},
        {".", '.', MB, std::nullopt},
        {"1e3", '.', MB, std::nullopt},
        {"1.5.1", '.', GB, std::nullopt},
        {"5 GB", '.', GB, std::nullopt},
        {"99999999999999999999", '.', MB, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\" in " + (c.unit == MB ? "MB" : "GB"));
        EXPECT_EQ(ReadOtherSize(c.typed, c.point, c.unit), c.bytes);
    }
}

// A unit's switch writes the same size in the other unit, and it reads back as the same.
TEST(DiceSizesTest, AnOtherSizeIsWrittenExactlyInEitherUnit) {
    constexpr int64_t MB = 1'048'576;
    constexpr int64_t GB = 1024 * MB;
    struct Case {
        int64_t bytes;
        int64_t unit;
        char point;
        std::string text;
    };
    // A whole number of MB always has an exact decimal form in GB, because 1/1024 ends after ten
    // decimals. 65'535 / 1024 = 63.9990234375 needs all ten, so rounding to fewer would break the
    // reading back.
    const Case cases[] = {
        {1536 * MB, GB, ',', "1,5"}, {1536 * MB, MB, ',', "1536"},  {32 * MB, GB, '.', "0.03125"},
        {2 * GB, GB, '.', "2"},      {1000 * MB, GB, '.', "0.9765625"}, {65'535 * MB, GB, '.', "63.9990234375"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OtherSizeText(c.bytes, c.point, c.unit), c.text);
        // Reading the written text back must give the same bytes, or switching units would change
        // the chosen size.
        EXPECT_EQ(ReadOtherSize(c.text, c.point, c.unit), c.bytes);
    }
}

TEST(DiceSizesTest, SizesAreNamedInTheLargestWholeUnit) {
    // 1'400'832 is exactly 1368 KB, yet it is named 1.4 MB, so the default is an exception to the
    // whole-unit rule. 4'697'620'480 is 4.375 GB and therefore stays in MB, and 1'000'000 is no
    // whole number of KB, so it is given in bytes.
    const std::pair<int64_t, std::string> names[] = {
        {1'400'832, "1.4 MB"},          {32'768, "32 KB"},     {1'015'808, "992 KB"},
        {32'505'856, "31 MB"},          {2'147'483'648, "2 GB"}, {4'294'967'295, "4 GB - 1 byte"},
        {4'697'620'480, "4480 MB"},     {68'719'476'735, "64 GB - 1 byte"}, {1'000'000, "1000000 bytes"},
    };
    for (const auto& [bytes, name] : names) EXPECT_EQ(DiceSizeName(bytes), name) << bytes;
    std::vector<std::string> captions;
    for (const DiceSizePreset& preset : kDiceSizePresets) captions.push_back(PresetCaption(preset));
    // Comparing whole vectors pins the order and the number of presets as well as their captions.
    EXPECT_EQ(captions, (std::vector<std::string>{"50 MB", "100 MB", "250 MB", "500 MB", "700 MB (CD)", "1 GB",
                                                  "2 GB", "4 GB - 1 byte (FAT32)", "4480 MB (DVD)",
                                                  "8128 MB (DVD-DL)"}));
}

TEST(DicePlanTest, ALargeSetStartsAt2GiB) {
    // The boundary is the source size alone, without the 271 header bytes: 2'147'483'647 is the
    // largest signed 32-bit value and is still an ordinary set.
    EXPECT_FALSE(MakesLargeSet(2'147'483'647));
    EXPECT_TRUE(MakesLargeSet(2'147'483'648));
    EXPECT_EQ(std::string(kLargeSetText), "Large set: Quarvel 2 or later restores it");
}

TEST(DiceSizesTest, OnlyTheOfferedSizesCount) {
    for (int64_t yes : {1'400'832LL, 32'768LL, 65'536LL, 1'015'808LL, 1'048'576LL, 5'242'880LL, 32'505'856LL})
        EXPECT_TRUE(IsDiceSize(yes)) << yes;
    // These include 0, the header's length, the neighbours of valid sizes, and 32 MB, one step
    // past the last of the 63. The final value would become 32'768 if cut to 32 bits, so it shows
    // that the check uses the full 64-bit number.
    for (int64_t no : {0LL, 271LL, 32'767LL, 32'769LL, 1'048'577LL, 1'400'000LL, 33'554'432LL, 4'294'967'296LL + 32'768})
        EXPECT_FALSE(IsDiceSize(no)) << no;
}

}  // namespace
}  // namespace quarvel
