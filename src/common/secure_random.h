#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace quarvel {

// Bytes from the operating system's secure random source (getrandom), fetched a block at a time.
// Throws std::system_error when the source cannot be read.
class SecureRandomBytes {
public:
    uint8_t next();

private:
    void refill();

    std::array<uint8_t, 64> block_{};
    size_t used_ = block_.size();
};

}  // namespace quarvel
