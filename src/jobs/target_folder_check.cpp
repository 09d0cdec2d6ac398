#include "jobs/target_folder_check.h"

#include "jobs/dice_plan.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {
constexpr const char* kReadOnlyText = "Destination drive is read-only.";
}

const char* TargetSpaceRefusal(int64_t freeSpace, int32_t sourceSize) {
    if (freeSpace < 0) return kDriveUnavailableText;
    if (freeSpace == 0) return kReadOnlyText;
    if (RequiredSpace(sourceSize) > freeSpace) return kDriveTooFullText;
    return nullptr;
}

std::string FolderWriteText(const std::string& folder, const std::string& reason) {
    return "Can't write to folder: \"" + folder + "\"." + "\r\n" + reason + ".";
}

std::optional<PlanRefusal> FolderWriteRefusal(const std::string& folder, const PlanEnvironment& env,
                                              const std::string& caption) {
    if (!env.createRefusal) return std::nullopt;
    const std::optional<std::string> reason = env.createRefusal(folder);
    if (!reason) return std::nullopt;
    return PlanRefusal{FolderWriteText(folder, *reason), caption};
}

}  // namespace quarvel
