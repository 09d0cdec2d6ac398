#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace quarvel {

// Fills count bytes straight from the system's secure random source, with no copy left elsewhere:
// for keys, which are drawn into locked memory. Throws std::system_error when it cannot be read.
void FillSecureRandom(uint8_t* out, size_t count);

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
