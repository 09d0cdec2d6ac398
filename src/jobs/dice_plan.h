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

// The smallest diced file size that holds the source in at most kMaxDicedFiles diced files:
// one of the 63 sizes or a preset, else a whole number of MB, else the largest size; nothing
// when even that gives too many.
std::optional<int64_t> SmallestFittingDiceSize(int64_t sourceSize);

struct DicePlan {
    std::string sourceFile;
    int64_t sourceSize = 0;
    std::string targetFolder;
    bool usesTempFolder = false;
    DiceCount dice;
};

// The tests of a dice plan for path, in order; the first that fails gives its refusal.
std::variant<DicePlan, Refusal> MakeDicePlan(const std::string& path, const JobState& state,
                                                 const PlanEnvironment& env);
// Puts an accepted plan into the job state.
void CommitDicePlan(const DicePlan& plan, JobState& state);

// A new dice size with a dice plan on show: the plan for it, or the refusal.
std::variant<DiceCount, Refusal> ResizeDicePlan(int64_t sourceSize, int64_t newDiceSize);

}  // namespace quarvel
