#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/secret_bytes.h"

// The primitives under the age format: OpenSSL's libcrypto on Linux, protect/portable_crypto.h on
// Windows.
namespace quarvel {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256Of(std::span<const uint8_t> data);
Sha256Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data);
void HkdfSha256(std::span<const uint8_t> ikm, std::span<const uint8_t> salt, std::string_view info, std::span<uint8_t> out);
// scrypt with N = 2^workFactor, r = 8, p = 1; throws std::bad_alloc when its memory cannot be had.
void ScryptKey(std::span<const uint8_t> passphrase, std::span<const uint8_t> salt, int workFactor, std::span<uint8_t> out);

// ChaCha20-Poly1305 (RFC 8439) under one 32-byte key, with no associated data.
class ChaChaPoly {
public:
    explicit ChaChaPoly(std::span<const uint8_t> key);
    ~ChaChaPoly();
    ChaChaPoly(const ChaChaPoly&) = delete;
    ChaChaPoly& operator=(const ChaChaPoly&) = delete;

    // Writes count + 16 bytes (ciphertext and tag).
    void seal(const uint8_t nonce[12], const uint8_t* in, size_t count, uint8_t* out);
    // count: ciphertext and tag, at least 16; writes count - 16 bytes, zeros when it fails.
    bool open(const uint8_t nonce[12], const uint8_t* in, size_t count, uint8_t* out);

private:
    SecretBytes key_;
    void* context_ = nullptr;  // OpenSSL's cipher context, kept out of this header; none on Windows
};

}  // namespace quarvel
