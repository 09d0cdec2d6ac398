#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "format/job_state.h"
#include "jobs/dice_count.h"
#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"

namespace quarvel {

struct DicePlan {
    std::string sourceFile;
    int32_t sourceSize = 0;
    std::string targetFolder;
    bool usesTempFolder = false;
    DiceCount dice;
};

// The tests of a dice plan for path, in order; the first that fails gives its refusal.
std::variant<DicePlan, Refusal> MakeDicePlan(const std::string& path, const JobState& state,
                                                 const PlanEnvironment& env);
// Puts an accepted plan into the job state.
void CommitDicePlan(const DicePlan& plan, JobState& state);

}  // namespace quarvel
