#include "protect/scrambler.h"

#include <algorithm>
#include <cstring>

#include "protect/scramble_kernels.h"

namespace quarvel {

namespace {
constexpr uint64_t kLongestBlock = 32000;
}

void XorBytes(const std::vector<unsigned char>& key, uint8_t* data, size_t length, uint64_t regionOffset) {
    if (key.empty()) return;
    size_t keyIndex = static_cast<size_t>(regionOffset % key.size());
    while (length > 0) {
        const size_t run = std::min(length, key.size() - keyIndex);
        scramble_kernels::paths::PortableXorInto(data, key.data() + keyIndex, run);
        data += run;
        length -= run;
        keyIndex = 0;
    }
}

// Both numbers depend on the region's length alone, so a second pass swaps the same pairs back.
SwapLayout SwapLayoutFor(uint64_t regionLength) {
    SwapLayout layout;
    layout.blockLength = static_cast<uint32_t>(std::min(regionLength / 32 + 2, kLongestBlock));
    layout.pairCount = regionLength / (2 * uint64_t{layout.blockLength});
    return layout;
}

void SwapBytes(uint8_t* region, size_t regionLength) {
    const SwapLayout layout = SwapLayoutFor(regionLength);
    const size_t block = layout.blockLength;
    std::vector<uint8_t> spare(block);
    for (uint64_t pair = 0; pair < layout.pairCount; ++pair) {
        uint8_t* first = region + pair * 2 * block;
        std::memcpy(spare.data(), first, block);
        std::memcpy(first, first + block, block);
        std::memcpy(first + block, spare.data(), block);
    }
}

}  // namespace quarvel
