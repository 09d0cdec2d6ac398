/*
 * Provides hashing, key derivation and authenticated encryption through libcrypto. The free
 * functions keep no state between calls, while a ChaChaPoly reuses one cipher context for all its
 * messages, so two threads must not share an object. A libcrypto failure becomes an exception,
 * except in open, where a message that does not authenticate is an ordinary false.
 */
#include "protect/age_crypto.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>

namespace quarvel {

namespace {

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string("libcrypto failed: ") + what); }

// A one-byte stand-in for an empty buffer: some OpenSSL calls refuse a null pointer.
const uint8_t kNothing = 0;
const uint8_t* NonNull(std::span<const uint8_t> data) { return data.empty() ? &kNothing : data.data(); }

}  // namespace

Sha256Digest Sha256Of(std::span<const uint8_t> data) {
    Sha256Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(NonNull(data), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) Fail("SHA-256");
    return digest;
}

Sha256Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    Sha256Digest mac{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), NonNull(key), static_cast<int>(key.size()), NonNull(data), data.size(), mac.data(), &length) == nullptr)
        Fail("HMAC-SHA256");
    return mac;
}

// Fills the whole of out, whose size picks how many bytes are derived; HKDF with SHA-256 can give
// at most 255 x 32 = 8160.
void HkdfSha256(std::span<const uint8_t> ikm, std::span<const uint8_t> salt, std::string_view info, std::span<uint8_t> out) {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr);
    size_t length = out.size();
    // The steps are chained so that the first failure skips the rest and every outcome reaches the
    // one free below. length goes in as the room in out and comes back as the bytes written.
    const bool done = context != nullptr && EVP_PKEY_derive_init(context) == 1 &&
                      EVP_PKEY_CTX_set_hkdf_md(context, EVP_sha256()) == 1 &&
                      EVP_PKEY_CTX_set1_hkdf_salt(context, NonNull(salt), static_cast<int>(salt.size())) == 1 &&
                      EVP_PKEY_CTX_set1_hkdf_key(context, NonNull(ikm), static_cast<int>(ikm.size())) == 1 &&
                      EVP_PKEY_CTX_add1_hkdf_info(context, reinterpret_cast<const uint8_t*>(info.data()), static_cast<int>(info.size())) == 1 &&
                      EVP_PKEY_derive(context, out.data(), &length) == 1 && length == out.size();
    // Freed before Fail can throw, or a failed derivation would leak the context.
    EVP_PKEY_CTX_free(context);
    if (!done) Fail("HKDF-SHA256");
}

void ScryptKey(std::span<const uint8_t> passphrase, std::span<const uint8_t> salt, int workFactor, std::span<uint8_t> out) {
    // The shift needs a workFactor below 64, so callers bound it first. Each step up doubles N and
    // the memory: with 10, N is 1024 and the allowance below is 1024 x 1027 = 1,051,648 bytes.
    const uint64_t n = uint64_t{1} << workFactor;
    const uint64_t r = 8, p = 1;
    // OpenSSL refuses more memory than it is told to allow: the V array and a little besides.
    const uint64_t memory = 128 * r * (n + p + 2);
    if (EVP_PBE_scrypt(reinterpret_cast<const char*>(NonNull(passphrase)), passphrase.size(), NonNull(salt), salt.size(), n, r, p, memory,
                       out.data(), out.size()) != 1)
        throw std::bad_alloc();
}

ChaChaPoly::ChaChaPoly(std::span<const uint8_t> key) : key_(key), context_(EVP_CIPHER_CTX_new()) {
    if (context_ == nullptr) throw std::bad_alloc();
}

ChaChaPoly::~ChaChaPoly() { EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(context_)); }

// The caller must never repeat a nonce under the same key. The tag goes right behind the
// ciphertext, at out + count, which is where open looks for it.
void ChaChaPoly::seal(const uint8_t nonce[12], const uint8_t* in, size_t count, uint8_t* out) {
    auto* context = static_cast<EVP_CIPHER_CTX*>(context_);
    int length = 0, last = 0;
    // Key and nonce are set anew for each message, so nothing carries over from the last one. An
    // empty input skips the update and yields the tag alone.
    const bool done = EVP_EncryptInit_ex(context, EVP_chacha20_poly1305(), nullptr, key_.data(), nonce) == 1 &&
                      (count == 0 || EVP_EncryptUpdate(context, out, &length, in, static_cast<int>(count)) == 1) &&
                      EVP_EncryptFinal_ex(context, out + length, &last) == 1 &&
                      EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, 16, out + count) == 1;
    if (!done) Fail("ChaCha20-Poly1305");
}

bool ChaChaPoly::open(const uint8_t nonce[12], const uint8_t* in, size_t count, uint8_t* out) {
    // Without this test, count - 16 would wrap round to a huge length.
    if (count < 16) return false;
    auto* context = static_cast<EVP_CIPHER_CTX*>(context_);
    const size_t plain = count - 16;
    int length = 0, last = 0;
    uint8_t tag[16];
    // Copied out because the control call takes a pointer to non-const data. For a count of 21,
    // the plaintext is 5 bytes and the tag starts at in + 5.
    std::memcpy(tag, in + plain, sizeof tag);
    // The final call is the one that compares the tag, so the tag must be set before it. By then
    // the update has already written plaintext to out, which is why a failure has to clear it.
    const bool opened = EVP_DecryptInit_ex(context, EVP_chacha20_poly1305(), nullptr, key_.data(), nonce) == 1 &&
                        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, 16, tag) == 1 &&
                        (plain == 0 || EVP_DecryptUpdate(context, out, &length, in, static_cast<int>(plain)) == 1) &&
                        EVP_DecryptFinal_ex(context, out + length, &last) == 1;
    if (!opened) std::memset(out, 0, plain);  // nothing unauthenticated is handed on
    return opened;
}

}  // namespace quarvel
