#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "protect/payload_scrambler.h"

namespace quarvel {

// The scrambler of the payload length met last, kept for the next payload of that length. A set
// has at most three payload lengths (diced file 1, the middle ones, the last) and each new
// scrambler expands two key streams, so a job builds a few rather than one per diced file.
class ScramblerSlot {
public:
    explicit ScramblerSlot(const std::string& password) : password_(password) {}

    const PayloadScrambler& forLength(uint64_t regionLength) {
        if (!scrambler_ || length_ != regionLength) {
            scrambler_.emplace(password_, regionLength);
            length_ = regionLength;
        }
        return *scrambler_;
    }

private:
    const std::string& password_;
    std::optional<PayloadScrambler> scrambler_;
    uint64_t length_ = 0;
};

}  // namespace quarvel
