#include "jobs/resize_plan.h"

#include "format/job_state.h"

namespace quarvel {

// The limit is tested first here; a size of at least the source gives at most 2 diced files,
// so the two refusals never meet.
std::variant<DiceCount, Refusal> ResizeDicePlan(int32_t sourceSize, int32_t newDiceSize) {
    const DiceCount dice = CountDicedFiles(sourceSize, newDiceSize);
    if (dice.count > kMaxDicedFiles) return Refusal{LimitMessage(kMaxDicedFiles), kDiceRefusalCaption};
    if (newDiceSize >= sourceSize) return Refusal{kTooSmallText, kNoDiceNeededCaption};
    return dice;
}

}  // namespace quarvel
