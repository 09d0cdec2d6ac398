#include "jobs/dice_plan.h"

#include <limits>

namespace quarvel {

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

}  // namespace quarvel
