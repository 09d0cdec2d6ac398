#include "jobs/dice_plan.h"

#include <algorithm>
#include <limits>

#include "format/diced_header.h"
#include "format/job_state.h"

namespace quarvel {

int64_t RequiredSpace(int32_t size) { return (6 * int64_t{size} + 2) / 5; }

// Counted in 64 bits: a source near 2 GB plus the header would pass the 32-bit range.
DiceCount CountDicedFiles(int32_t sourceSize, int32_t diceSize) {
    const int64_t carried = int64_t{sourceSize} + kDicedHeaderSize;
    DiceCount result;
    result.count = static_cast<int32_t>(carried / diceSize + 1);
    result.lastSize = static_cast<int32_t>(carried % diceSize);
    if (result.lastSize == 0) --result.count;  // the last diced file is a full one
    return result;
}

static_assert(31 * kMegabyteStep == kLargestDiceSize, "the last size is the largest a set may have");

std::array<int32_t, 63> AllDiceSizes() {
    std::array<int32_t, 63> sizes{};
    sizes[0] = kDefaultDiceSize;
    for (int32_t step = 1; step <= 31; ++step) {
        sizes[static_cast<size_t>(step)] = step * kKilobyteStep;
        sizes[static_cast<size_t>(31 + step)] = step * kMegabyteStep;
    }
    return sizes;
}

bool IsDiceSize(int64_t bytes) {
    const auto sizes = AllDiceSizes();
    return std::find(sizes.begin(), sizes.end(), bytes) != sizes.end();
}

namespace {

struct Target {
    std::string folder;
    int64_t freeSpace = 0;
    bool usesTempFolder = false;
};

// A source volume with no room sends the set to the temporary folder; once that has happened the
// target stays where it is rather than following each new source.
Target ChooseTarget(const std::string& path, int64_t sourceFree, const JobState& state, const PlanEnvironment& env) {
    if (sourceFree == 0) {
        std::string temp = env.tempFolder();
        int64_t tempFree = env.freeSpace(temp);
        return Target{temp, tempFree, true};
    }
    if (state.TempTarget) return Target{state.TargetFolder, sourceFree, false};
    return Target{FolderPart(path, env.rules), sourceFree, false};
}

}  // namespace

std::variant<DicePlan, Refusal> MakeDicePlan(const std::string& path, const JobState& state,
                                                 const PlanEnvironment& env) {
    const int64_t sourceFree = env.freeSpace(path);
    if (sourceFree < 0) return Refusal{kDriveUnavailableText, kDiceRefusalCaption};
    const Target target = ChooseTarget(path, sourceFree, state, env);

    const int64_t size = env.fileSize(path);
    if (size <= state.DiceSize) return Refusal{kTooSmallText, kNoDiceNeededCaption};
    // The format records sizes in 32 bits; a larger source would wrap instead of dicing.
    if (size > std::numeric_limits<int32_t>::max()) return Refusal{kTooLargeText, kDiceRefusalCaption};
    const auto sourceSize = static_cast<int32_t>(size);
    if (RequiredSpace(sourceSize) > target.freeSpace) return Refusal{kDriveTooFullText, kDiceRefusalCaption};

    const DiceCount dice = CountDicedFiles(sourceSize, state.DiceSize);
    if (dice.count > kMaxDicedFiles) return Refusal{LimitMessage(kMaxDicedFiles), kDiceRefusalCaption};
    return DicePlan{path, sourceSize, target.folder, target.usesTempFolder, dice};
}

void CommitDicePlan(const DicePlan& plan, JobState& state) {
    state.SourceFile = plan.sourceFile;
    state.SourceSize = plan.sourceSize;
    state.TargetFolder = plan.targetFolder;
    if (plan.usesTempFolder) state.TempTarget = true;  // nothing clears it during the run
    state.DicedCount = plan.dice.count;
    state.LastDicedSize = plan.dice.lastSize;
}

// The limit is tested first here; a size of at least the source gives at most 2 diced files,
// so the two refusals never meet.
std::variant<DiceCount, Refusal> ResizeDicePlan(int32_t sourceSize, int32_t newDiceSize) {
    const DiceCount dice = CountDicedFiles(sourceSize, newDiceSize);
    if (dice.count > kMaxDicedFiles) return Refusal{LimitMessage(kMaxDicedFiles), kDiceRefusalCaption};
    if (newDiceSize >= sourceSize) return Refusal{kTooSmallText, kNoDiceNeededCaption};
    return dice;
}

}  // namespace quarvel
