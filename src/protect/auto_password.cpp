#include "protect/auto_password.h"

#include "common/secure_random.h"

namespace quarvel {

namespace {

constexpr int kLetters = 26;
// The largest multiple of 26 a byte can hold; bytes from here up would make A to V more likely.
constexpr int kFairBytes = 256 / kLetters * kLetters;  // 234

char FairLetter(const RandomByteSource& nextByte) {
    for (;;) {
        const int byte = nextByte();
        if (byte < kFairBytes) return static_cast<char>('A' + byte % kLetters);
    }
}

}  // namespace

std::string MakeAutoPassword(const RandomByteSource& nextByte) {
    std::string password;
    password.reserve(kAutoPasswordLength);
    for (size_t position = 1; position <= kAutoPasswordLength; ++position)
        password += position % 5 == 0 ? '-' : FairLetter(nextByte);
    return password;
}

std::string MakeAutoPassword() {
    SecureRandomBytes source;
    return MakeAutoPassword([&source] { return source.next(); });
}

}  // namespace quarvel
