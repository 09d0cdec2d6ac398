#pragma once
#include <cstdint>
#include <optional>

#include "common/refusal.h"

namespace quarvel {

// Why a target folder's volume cannot take a dice job of sourceSize bytes, given the free space
// reported for it (negative when it cannot be queried, 0 for a read-only volume); nothing when it
// can. The window's folder change and the command line's --target both ask this.
std::optional<Refusal> TargetSpaceRefusal(int64_t freeSpace, int32_t sourceSize);

}  // namespace quarvel
