#include "common/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace quarvel {

uint8_t SecureRandomBytes::next() {
    if (used_ == block_.size()) refill();
    return block_[used_++];
}

void SecureRandomBytes::refill() {
    FillSecureRandom(block_.data(), block_.size());
    used_ = 0;
}

// Blocks only until the kernel's pool is first seeded; a signal may cut a read short.
void FillSecureRandom(uint8_t* out, size_t count) {
    size_t filled = 0;
    while (filled < count) {
        const ssize_t got = getrandom(out + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "Cannot read the system's random source");
        }
        filled += static_cast<size_t>(got);
    }
}

}  // namespace quarvel
