#include "protect/key_stream.h"

#include <algorithm>
#include <stdexcept>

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

}  // namespace quarvel
