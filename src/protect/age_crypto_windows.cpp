/*
 * Forwards each primitive to the portable routines, which take the key on every call, so there is
 * no cipher context to create or free and context_ stays null.
 */
#include "protect/age_crypto.h"

#include "protect/portable_crypto.h"

namespace quarvel {

Sha256Digest Sha256Of(std::span<const uint8_t> data) { return portable::Sha256(data); }

Sha256Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) { return portable::HmacSha256(key, data); }

void HkdfSha256(std::span<const uint8_t> ikm, std::span<const uint8_t> salt, std::string_view info, std::span<uint8_t> out) {
    portable::HkdfSha256(ikm, salt, info, out);
}

void ScryptKey(std::span<const uint8_t> passphrase, std::span<const uint8_t> salt, int workFactor, std::span<uint8_t> out) {
    // The 8 and 1 are r and p; they must match the OpenSSL build, or the same passphrase would
    // give another key there.
    portable::Scrypt(passphrase, salt, uint64_t{1} << workFactor, 8, 1, out);
}

ChaChaPoly::ChaChaPoly(std::span<const uint8_t> key) : key_(key) {}

ChaChaPoly::~ChaChaPoly() = default;

void ChaChaPoly::seal(const uint8_t nonce[12], const uint8_t* in, size_t count, uint8_t* out) {
    // The empty braces are the associated data, which open must pass alike for the tag to match.
    portable::ChaCha20Poly1305Seal(key_.data(), nonce, {}, in, count, out);
}

bool ChaChaPoly::open(const uint8_t nonce[12], const uint8_t* in, size_t count, uint8_t* out) {
    return portable::ChaCha20Poly1305Open(key_.data(), nonce, {}, in, count, out);
}

}  // namespace quarvel
