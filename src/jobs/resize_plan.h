#pragma once
#include <cstdint>
#include <variant>

#include "jobs/dice_count.h"
#include "jobs/plan_texts.h"

namespace quarvel {

// A new dice size with a dice plan on show: the plan for it, or the refusal.
std::variant<DiceCount, Refusal> ResizeDicePlan(int32_t sourceSize, int32_t newDiceSize);

}  // namespace quarvel
