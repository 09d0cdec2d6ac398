/*
 * Runs MD5 through one libcrypto context per stream, made in the constructor, freed in the
 * destructor and used again by restart, which must come between finish and further updates.
 */
#include "recovery/md5_hash.h"

#include <new>
#include <stdexcept>

#include <openssl/evp.h>

namespace quarvel::recovery {

Md5Stream::Md5Stream() : context_(EVP_MD_CTX_new()) {
    if (context_ == nullptr) throw std::bad_alloc();
    if (EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_), EVP_md5(), nullptr) != 1) {
        // The destructor does not run when the constructor throws, so the context is freed here.
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_));
        throw std::runtime_error("MD5 is not available from libcrypto");
    }
}

Md5Stream::~Md5Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_)); }

void Md5Stream::update(const uint8_t* data, size_t length) {
    // An empty piece leaves the digest as it is, and its data may be null.
    if (length > 0) EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_), data, length);
}

Md5 Md5Stream::finish() {
    Md5 digest{};
    unsigned int size = 0;
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(context_), digest.data(), &size);
    return digest;
}

void Md5Stream::restart() {
    if (EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available from libcrypto");
}

Md5 Md5Of(const uint8_t* data, size_t length) {
    Md5Stream stream;
    stream.update(data, length);
    return stream.finish();
}

}  // namespace quarvel::recovery
