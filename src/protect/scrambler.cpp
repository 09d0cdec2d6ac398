#include "protect/scrambler.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "protect/scramble_kernels.h"

namespace quarvel {

// Each sweep stirs every byte with a position-dependent constant and with its right-hand
// neighbour as that neighbour stood after the previous sweep; the working copy is appended after
// every sweep, and the stream ends with the first bytes of the last state.
std::vector<unsigned char> ExpandKey(const std::string& password, size_t length) {
    // An empty password would need a division by zero for the number of sweeps.
    if (password.empty()) throw std::invalid_argument("a key stream needs a password of one character or more");

    const size_t width = password.size();
    const size_t sweeps = length / width;
    const size_t tail = length % width;
    // The working copy after each sweep, each written beside the one before, from which it is made;
    // the first width bytes are the password itself, the last tail bytes the start of the last state.
    std::vector<unsigned char> stream(width + length);
    std::copy(password.begin(), password.end(), stream.begin());
    for (size_t sweep = 1; sweep <= sweeps; ++sweep) {
        const unsigned char* before = stream.data() + (sweep - 1) * width;
        unsigned char* after = stream.data() + sweep * width;
        for (size_t k = 1; k <= width; ++k) {
            // Every divisor past 255 leaves 255 itself: the division is needed in the first sweeps only.
            const size_t divisor = k + sweep;
            size_t value = before[k - 1] + (divisor > 255 ? 255 : 255 % divisor);
            if (k < width) value += before[k];  // the neighbour as the previous sweep left it
            after[k - 1] = static_cast<unsigned char>(value);
        }
    }
    unsigned char* const end = stream.data() + (sweeps + 1) * width;
    std::copy(end - width, end - width + tail, end);
    stream.erase(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(width));
    return stream;
}

std::string RaisedCopy(const std::string& password) {
    std::string raised = password;
    for (size_t i = 0; i < raised.size(); ++i)
        raised[i] = static_cast<char>(static_cast<unsigned char>(raised[i]) + i + 1);
    return raised;
}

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
