#include "jobs/dice_plan.h"

#include <algorithm>
#include <limits>

#include "format/diced_header.h"
#include "format/job_state.h"

namespace quarvel {

// (6 x size + 2) div 5, taken apart so that 6 x size cannot pass the 64-bit range.
int64_t RequiredSpace(int64_t size) { return 6 * (size / 5) + (6 * (size % 5) + 2) / 5; }

DiceCount CountDicedFiles(int64_t sourceSize, int64_t diceSize) {
    const int64_t carried = sourceSize + kDicedHeaderSize;
    const int64_t files = carried / diceSize + 1;
    DiceCount result;
    // A count past the limit is only ever compared with it: anything above 99 says the same.
    result.count = static_cast<int32_t>(std::min<int64_t>(files, std::numeric_limits<int32_t>::max()));
    result.lastSize = carried % diceSize;
    if (result.lastSize == 0) --result.count;  // the last diced file is a full one
    return result;
}

static_assert(31 * kMegabyteStep == kLargestListedDiceSize, "the last size is the largest the list holds");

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

bool IsDiceSizeInRange(int64_t bytes) { return bytes >= kSmallestDiceSize && bytes <= kLargestDiceSize; }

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
    if (RequiredSpace(size) > target.freeSpace) return Refusal{kDriveTooFullText, kDiceRefusalCaption};

    const DiceCount dice = CountDicedFiles(size, state.DiceSize);
    if (dice.count > kMaxDicedFiles) return Refusal{LimitMessage(kMaxDicedFiles), kDiceRefusalCaption};
    return DicePlan{path, size, target.folder, target.usesTempFolder, dice};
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
std::variant<DiceCount, Refusal> ResizeDicePlan(int64_t sourceSize, int64_t newDiceSize) {
    const DiceCount dice = CountDicedFiles(sourceSize, newDiceSize);
    if (dice.count > kMaxDicedFiles) return Refusal{LimitMessage(kMaxDicedFiles), kDiceRefusalCaption};
    if (newDiceSize >= sourceSize) return Refusal{kTooSmallText, kNoDiceNeededCaption};
    return dice;
}

}  // namespace quarvel
