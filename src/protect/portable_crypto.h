#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The primitives of the age format written from their RFCs, for the Windows build, which has no
// libcrypto: SHA-256 (FIPS 180-4), HMAC (RFC 2104), HKDF (RFC 5869), PBKDF2 (RFC 8018) and scrypt
// (RFC 7914), ChaCha20 and Poly1305 and their AEAD (RFC 8439). Linux builds use OpenSSL's and
// test these against them.
namespace quarvel::portable {

using Sha256Digest = std::array<uint8_t, 32>;

class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();  // wipes the state: it may hold key material (HMAC)
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void update(std::span<const uint8_t> data);
    Sha256Digest finish();

private:
    void compress(const uint8_t* block);

    std::array<uint32_t, 8> state_;
    std::array<uint8_t, 64> block_{};
    size_t used_ = 0;
    uint64_t length_ = 0;
};

Sha256Digest Sha256(std::span<const uint8_t> data);
Sha256Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data);
void HkdfSha256(std::span<const uint8_t> ikm, std::span<const uint8_t> salt, std::string_view info, std::span<uint8_t> out);
void Pbkdf2HmacSha256(std::span<const uint8_t> password, std::span<const uint8_t> salt, uint32_t iterations, std::span<uint8_t> out);
// n a power of two above 1; throws std::bad_alloc when its 128 * r * n bytes cannot be had.
void Scrypt(std::span<const uint8_t> password, std::span<const uint8_t> salt, uint64_t n, uint32_t r, uint32_t p, std::span<uint8_t> out);

// ChaCha20 keystream XORed over count bytes, the first block numbered counter.
void ChaCha20(const uint8_t key[32], uint32_t counter, const uint8_t nonce[12], const uint8_t* in, size_t count, uint8_t* out);
std::array<uint8_t, 16> Poly1305(const uint8_t key[32], std::span<const uint8_t> message);
// Writes count + 16 bytes (ciphertext and tag) to out.
void ChaCha20Poly1305Seal(const uint8_t key[32], const uint8_t nonce[12], std::span<const uint8_t> aad, const uint8_t* in, size_t count, uint8_t* out);
// count: ciphertext and tag; writes count - 16 bytes to out, or zeros when it fails authentication.
bool ChaCha20Poly1305Open(const uint8_t key[32], const uint8_t nonce[12], std::span<const uint8_t> aad, const uint8_t* in, size_t count, uint8_t* out);

}  // namespace quarvel::portable
