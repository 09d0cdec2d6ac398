#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace quarvel {

// The reflected CRC-32 table (polynomial EDB88320).
extern const std::array<uint32_t, 256> CrcTable;

// Feeds length bytes into the running value, without the initial value or the final inversion
// (Crc32 below adds them). Uses the fastest path this processor has.
uint32_t UpdateCrc(uint32_t crc, const uint8_t* buffer, size_t length);

// The standard CRC-32 of the bytes fed so far, in pieces of any size. It starts from the initial
// value and value() applies the final inversion, so that no caller conditions the CRC by hand.
class Crc32 {
public:
    void update(const uint8_t* buffer, size_t length) { running_ = UpdateCrc(running_, buffer, length); }
    uint32_t value() const { return running_ ^ 0xFFFFFFFFu; }
    // The running value, to be joined with pieces checksummed elsewhere (crc32_combine.h).
    uint32_t running() const { return running_; }
    void resume(uint32_t running) { running_ = running; }

private:
    uint32_t running_ = 0xFFFFFFFFu;
};

}  // namespace quarvel
