#include "common/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace quarvel {

uint8_t SecureRandomBytes::next() {
    if (used_ == block_.size()) refill();
    return block_[used_++];
}

// Blocks only until the kernel's pool is first seeded; a signal may cut a read short.
void SecureRandomBytes::refill() {
    size_t filled = 0;
    while (filled < block_.size()) {
        const ssize_t got = getrandom(block_.data() + filled, block_.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "Cannot read the system's random source");
        }
        filled += static_cast<size_t>(got);
    }
    used_ = 0;
}

}  // namespace quarvel
