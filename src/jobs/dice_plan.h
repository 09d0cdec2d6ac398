#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "format/job_state.h"
#include "jobs/dice_sizes.h"
#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"

namespace quarvel {

// The free space a dice job needs: the whole number nearest to 1.2 x size.
int64_t RequiredSpace(int64_t size);

// How many diced files a source needs, and how many source bytes the last one carries
// (0 standing for a full one).
struct DiceCount {
    int32_t count = 0;
    int64_t lastSize = 0;
};
DiceCount CountDicedFiles(int64_t sourceSize, int64_t diceSize);

// The smallest diced file size the window can take that holds the source in at most
// kMaxDicedFiles diced files: one of the 63 sizes, a preset, a whole number of MB from
// kSmallestOtherSize to kLargestOtherSize, or the largest size; nothing when even that gives
// too many.
std::optional<int64_t> SmallestFittingDiceSize(int64_t sourceSize);

// What keeps a plan from being diced at its size, which another size mends: a source no larger
// than one diced file, or one that needs more than kMaxDicedFiles of them.
enum class DiceSizeFault { None, TooSmall, TooManyFiles };

struct DicePlan {
    std::string sourceFile;
    int64_t sourceSize = 0;
    std::string targetFolder;
    bool usesTempFolder = false;
    DiceCount dice;
    DiceSizeFault fault = DiceSizeFault::None;
};

// The tests of a dice plan for path, in order; the first that fails gives its refusal, except
// that a size that does not suit the source gives a plan with its fault, so that the window can
// show it and offer a size that does.
std::variant<DicePlan, Refusal> PlanDice(const std::string& path, const JobState& state, const PlanEnvironment& env);
// The same, a fault refused as any other failed test.
std::variant<DicePlan, Refusal> MakeDicePlan(const std::string& path, const JobState& state,
                                                 const PlanEnvironment& env);
// The refusal that a plan's fault gives.
Refusal DiceSizeFaultRefusal(DiceSizeFault fault, int64_t sourceSize);
// Puts an accepted plan into the job state.
void CommitDicePlan(const DicePlan& plan, JobState& state);

// A new dice size with a dice plan on show: the plan for it, or the refusal.
std::variant<DiceCount, Refusal> ResizeDicePlan(int64_t sourceSize, int64_t newDiceSize);

}  // namespace quarvel
