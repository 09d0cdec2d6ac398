/*
 * Maps the free space reported for a volume to a refusal, or to nothing when the source fits.
 */
#include "jobs/target_space.h"

#include "jobs/dice_count.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {
constexpr const char* kReadOnlyText = "Destination drive is read-only.";
}

std::optional<Refusal> TargetSpaceRefusal(int64_t freeSpace, int32_t sourceSize) {
    if (freeSpace < 0) return Refusal{kDriveUnavailableText, kDiceRefusalCaption};
    if (freeSpace == 0) return Refusal{kReadOnlyText, kDiceRefusalCaption};
    // Negative and zero have returned by now, so this compares against a real amount of space.
    if (RequiredSpace(sourceSize) > freeSpace) return Refusal{kDriveTooFullText, kDiceRefusalCaption};
    return std::nullopt;
}

}  // namespace quarvel
