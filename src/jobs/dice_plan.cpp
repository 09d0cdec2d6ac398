#include "jobs/dice_plan.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "format/diced_header.h"
#include "format/job_state.h"
#include "protect/payload_protection.h"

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

namespace {

bool Fits(int64_t sourceSize, int64_t diceSize) { return CountDicedFiles(sourceSize, diceSize).count <= kMaxDicedFiles; }

// The sizes a user picks from a list, the 63 and the presets, smallest first.
std::vector<int64_t> ListedSizes() {
    const auto sizes = AllDiceSizes();
    std::vector<int64_t> listed(sizes.begin(), sizes.end());
    for (const DiceSizePreset& preset : kDiceSizePresets) listed.push_back(preset.bytes);
    std::sort(listed.begin(), listed.end());
    return listed;
}

// The refusal of a source too large for kMaxDicedFiles diced files of the chosen size, naming
// a size that would take it.
Refusal LimitRefusal(int64_t sourceSize) {
    const std::optional<int64_t> fitting = SmallestFittingDiceSize(sourceSize);
    const Phrase limit = LimitMessage(kMaxDicedFiles);
    if (!fitting)
        return RefusalOf(Lines({limit, NoDiceSizeFitsText(DiceSizePhrase(kLargestDiceSize), kMaxDicedFiles)}),
                         kDiceRefusalCaption);
    const std::optional<DiceSizePreset> preset = PresetOfSize(*fitting);
    return RefusalOf(Lines({limit, SmallestDiceSizeText(preset ? PresetPhrase(*preset) : DiceSizePhrase(*fitting))}),
                     kDiceRefusalCaption);
}

}  // namespace

std::optional<int64_t> SmallestFittingDiceSize(int64_t sourceSize) {
    std::vector<int64_t> sizes = ListedSizes();
    // (source + header) / 99 rounded up is the least that fits; the window types whole MB.
    const int64_t least = (sourceSize + kDicedHeaderSize + kMaxDicedFiles - 1) / kMaxDicedFiles;
    const int64_t wholeMegabytes = std::max(kSmallestOtherSize, (least + kMegabyteStep - 1) / kMegabyteStep * kMegabyteStep);
    if (wholeMegabytes <= kLargestOtherSize) sizes.push_back(wholeMegabytes);
    sizes.push_back(kLargestDiceSize);
    std::optional<int64_t> smallest;
    for (int64_t size : sizes)
        if (Fits(sourceSize, size) && (!smallest || size < *smallest)) smallest = size;
    return smallest;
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

// A file that cannot be opened (size -1) has no plan to show; a too small one that lacks the
// space as well is refused as too small, as that test comes first.
std::variant<DicePlan, Refusal> PlanDice(const std::string& path, const JobState& state, const PlanEnvironment& env) {
    const int64_t sourceFree = env.freeSpace(path);
    if (sourceFree < 0) return Refusal{kDriveUnavailableText, kDiceRefusalCaption};
    const Target target = ChooseTarget(path, sourceFree, state, env);

    const int64_t size = env.fileSize(path);
    // The diced files hold the payload: an encrypted one is longer than the source.
    const int64_t payload = PlannedPayloadSize(state, size);
    const bool tooSmall = payload <= state.DiceSize;
    if (size < 0) return DiceSizeFaultRefusal(DiceSizeFault::TooSmall, size);
    if (RequiredSpace(payload) > target.freeSpace)
        return tooSmall ? DiceSizeFaultRefusal(DiceSizeFault::TooSmall, payload) : Refusal{kDriveTooFullText, kDiceRefusalCaption};

    const DiceCount dice = CountDicedFiles(payload, state.DiceSize);
    DiceSizeFault fault = DiceSizeFault::None;
    if (tooSmall)
        fault = DiceSizeFault::TooSmall;
    else if (dice.count > kMaxDicedFiles)
        fault = DiceSizeFault::TooManyFiles;
    return DicePlan{path, size, target.folder, target.usesTempFolder, dice, fault};
}

std::variant<DicePlan, Refusal> MakeDicePlan(const std::string& path, const JobState& state,
                                                 const PlanEnvironment& env) {
    std::variant<DicePlan, Refusal> planned = PlanDice(path, state, env);
    if (const auto* plan = std::get_if<DicePlan>(&planned); plan && plan->fault != DiceSizeFault::None)
        return DiceSizeFaultRefusal(plan->fault, PlannedPayloadSize(state, plan->sourceSize));
    return planned;
}

Refusal DiceSizeFaultRefusal(DiceSizeFault fault, int64_t sourceSize) {
    if (fault == DiceSizeFault::TooManyFiles) return LimitRefusal(sourceSize);
    return Refusal{kTooSmallText, kNoDiceNeededCaption};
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
    if (dice.count > kMaxDicedFiles) return DiceSizeFaultRefusal(DiceSizeFault::TooManyFiles, sourceSize);
    if (newDiceSize >= sourceSize) return DiceSizeFaultRefusal(DiceSizeFault::TooSmall, sourceSize);
    return dice;
}

}  // namespace quarvel
