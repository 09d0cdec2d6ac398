#include "protect/key_stream.h"

#include <stdexcept>

namespace quarvel {

// Each sweep stirs every byte with a position-dependent constant and with its right-hand
// neighbour as that neighbour stood after the previous sweep; the working copy is appended after
// every sweep, and the stream ends with the first bytes of the last state.
std::vector<unsigned char> ExpandKey(const std::string& password, size_t length) {
    // An empty password would need a division by zero for the number of sweeps.
    if (password.empty()) throw std::invalid_argument("a key stream needs a password of one character or more");

    const size_t width = password.size();
    std::vector<unsigned char> work(password.begin(), password.end());
    std::vector<unsigned char> stream;
    stream.reserve(length);

    const size_t sweeps = length / width;
    for (size_t sweep = 1; sweep <= sweeps; ++sweep) {
        for (size_t k = 1; k <= width; ++k) {
            size_t value = work[k - 1] + 255 % (k + sweep);
            if (k < width) value += work[k];  // the neighbour is still as the previous sweep left it
            work[k - 1] = static_cast<unsigned char>(value);
        }
        stream.insert(stream.end(), work.begin(), work.end());
    }
    stream.insert(stream.end(), work.begin(), work.begin() + static_cast<std::ptrdiff_t>(length % width));
    return stream;
}

std::string RaisedCopy(const std::string& password) {
    std::string raised = password;
    for (size_t i = 0; i < raised.size(); ++i)
        raised[i] = static_cast<char>(static_cast<unsigned char>(raised[i]) + i + 1);
    return raised;
}

}  // namespace quarvel
