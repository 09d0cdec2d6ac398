#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "common/refusal.h"

namespace quarvel::cli {

// Why a folder named on the command line cannot take a job's output;
// nothing when it can. The folder must exist; for a dice job (sourceSize above 0) its volume must
// also be writable and offer the space a dice job needs; and this user must be able to create a
// file in it.
std::optional<Refusal> TargetFolderRefusal(const std::string& folder, int64_t sourceSize);

}  // namespace quarvel::cli
