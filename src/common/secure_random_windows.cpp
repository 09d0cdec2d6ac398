/*
 * Draws random bytes from the system generator through BCryptGenRandom, either straight into the
 * caller's buffer or through a 64-byte block that next hands out one byte at a time.
 */
#include "common/secure_random.h"

#include <system_error>

#include <windows.h>
#include <bcrypt.h>

namespace quarvel {

// The position starts at the block's end, so the first call refills; if that throws, it stays
// there and the next call tries again.
uint8_t SecureRandomBytes::next() {
    if (used_ == block_.size()) refill();
    return block_[used_++];
}

void SecureRandomBytes::refill() {
    FillSecureRandom(block_.data(), block_.size());
    used_ = 0;
}

void FillSecureRandom(uint8_t* out, size_t count) {
    // One call takes at most a ULONG of bytes.
    while (count > 0) {
        // A request for 2.5 GiB goes out as pieces of 1, 1 and 0.5 GiB.
        const ULONG piece = count > 0x40000000 ? 0x40000000 : static_cast<ULONG>(count);
        const NTSTATUS status = BCryptGenRandom(nullptr, out, piece, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        if (status < 0)
            throw std::system_error(static_cast<int>(status), std::system_category(), "Cannot read the system's random source");
        out += piece;
        count -= piece;
    }
}

}  // namespace quarvel
