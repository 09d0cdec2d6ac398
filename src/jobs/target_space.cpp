#include "jobs/target_space.h"

#include "jobs/dice_count.h"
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

}  // namespace quarvel
