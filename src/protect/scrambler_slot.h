#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "protect/payload_scrambler.h"

namespace quarvel {

// The scramblers of the payload lengths met last, kept for the next payloads of those lengths. A
// set has at most three payload lengths (diced file 1, the middle ones, the last) and each new
// scrambler expands two key streams, so a job builds a few rather than one per diced file, also
// when it asks for the next member's length before the current one's. A scrambler given out is
// shared: it lives on with whoever holds it (a reading thread working on chunks ahead) after a
// length not kept was asked for.
class ScramblerSlot {
public:
    explicit ScramblerSlot(const std::string& password) : password_(password) {}

    std::shared_ptr<const PayloadScrambler> forLength(uint64_t regionLength) {
        for (Kept& kept : kept_)
            if (kept.scrambler && kept.length == regionLength) return kept.scrambler;
        Kept& oldest = kept_[next_];
        next_ = (next_ + 1) % kept_.size();
        oldest.scrambler = std::make_shared<const PayloadScrambler>(password_, regionLength);
        oldest.length = regionLength;
        return oldest.scrambler;
    }

private:
    struct Kept {
        std::shared_ptr<const PayloadScrambler> scrambler;
        uint64_t length = 0;
    };

    const std::string& password_;
    std::array<Kept, 3> kept_;
    size_t next_ = 0;
};

}  // namespace quarvel
