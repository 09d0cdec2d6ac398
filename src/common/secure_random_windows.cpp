#include "common/secure_random.h"

#include <system_error>

#include <windows.h>
#include <bcrypt.h>

namespace quarvel {

uint8_t SecureRandomBytes::next() {
    if (used_ == block_.size()) refill();
    return block_[used_++];
}

void SecureRandomBytes::refill() {
    const NTSTATUS status = BCryptGenRandom(nullptr, block_.data(), static_cast<ULONG>(block_.size()),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (status < 0)
        throw std::system_error(static_cast<int>(status), std::system_category(), "Cannot read the system's random source");
    used_ = 0;
}

}  // namespace quarvel
