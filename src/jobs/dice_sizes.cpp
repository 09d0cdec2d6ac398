#include "jobs/dice_sizes.h"

#include <algorithm>

#include "format/job_state.h"

namespace quarvel {

static_assert(31 * kMegabyteStep == kLargestDiceSize, "the last size is the largest a set may have");

std::array<int32_t, 63> AllDiceSizes() {
    std::array<int32_t, 63> sizes{};
    sizes[0] = kDefaultDiceSize;
    for (int32_t step = 1; step <= 31; ++step) {
        sizes[static_cast<size_t>(step)] = step * kKilobyteStep;
        sizes[static_cast<size_t>(31 + step)] = step * kMegabyteStep;
    }
    return sizes;
}

bool IsDiceSize(int64_t bytes) {
    const auto sizes = AllDiceSizes();
    return std::find(sizes.begin(), sizes.end(), bytes) != sizes.end();
}

}  // namespace quarvel
