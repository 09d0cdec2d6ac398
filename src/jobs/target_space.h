#pragma once
#include <cstdint>

namespace quarvel {

// Why a target folder's volume cannot take a dice job of sourceSize bytes, given the free space
// reported for it (negative when it cannot be queried, 0 for a read-only volume); nullptr when it
// can. The window's folder change and the command line's --target both ask this.
const char* TargetSpaceRefusal(int64_t freeSpace, int32_t sourceSize);

}  // namespace quarvel
