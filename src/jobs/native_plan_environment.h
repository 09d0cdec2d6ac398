#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/path_text.h"

namespace quarvel {

// What the plan asks of the platform; tests replace it.
struct PlanEnvironment {
    std::function<int64_t(const std::string& path)> freeSpace;  // -1, 0 read-only, else bytes
    std::function<int64_t(const std::string& path)> fileSize;   // -1 when it cannot be opened
    std::function<std::string()> tempFolder;
    // Why this user cannot create a file in a folder, or nothing when it can.
    std::function<std::optional<std::string>(const std::string& folder)> createRefusal;
    PathRules rules;
};
// The platform's own answers.
PlanEnvironment NativePlanEnvironment();

}  // namespace quarvel
