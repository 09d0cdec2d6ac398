#include "jobs/target_folder_check.h"

#include "jobs/dice_plan.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {
constexpr const char* kReadOnlyText = "Destination drive is read-only.";
}

std::optional<Refusal> TargetSpaceRefusal(int64_t freeSpace, int64_t sourceSize) {
    if (freeSpace < 0) return Refusal{kDriveUnavailableText, kDiceRefusalCaption};
    if (freeSpace == 0) return Refusal{kReadOnlyText, kDiceRefusalCaption};
    if (RequiredSpace(sourceSize) > freeSpace) return Refusal{kDriveTooFullText, kDiceRefusalCaption};
    return std::nullopt;
}

std::string FolderWriteText(const std::string& folder, const std::string& reason) {
    return "Can't write to folder: \"" + folder + "\"." + "\r\n" + reason + ".";
}

std::optional<Refusal> FolderWriteRefusal(const std::string& folder, const PlanEnvironment& env,
                                              const std::string& caption) {
    if (!env.createRefusal) return std::nullopt;
    const std::optional<std::string> reason = env.createRefusal(folder);
    if (!reason) return std::nullopt;
    return Refusal{FolderWriteText(folder, *reason), caption};
}

}  // namespace quarvel
