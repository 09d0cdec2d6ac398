#include "recovery/md5_hash.h"

#include <stdexcept>

#include <windows.h>
#include <bcrypt.h>

namespace quarvel::recovery {

namespace {

// The system's MD5 provider, opened once for the whole run.
BCRYPT_ALG_HANDLE Md5Provider() {
    static const BCRYPT_ALG_HANDLE provider = [] {
        BCRYPT_ALG_HANDLE opened = nullptr;
        if (BCryptOpenAlgorithmProvider(&opened, BCRYPT_MD5_ALGORITHM, nullptr, 0) < 0) return BCRYPT_ALG_HANDLE{};
        return opened;
    }();
    if (provider == nullptr) throw std::runtime_error("MD5 is not available from the system");
    return provider;
}

}  // namespace

Md5Stream::Md5Stream() : context_(nullptr) {
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (BCryptCreateHash(Md5Provider(), &hash, nullptr, 0, nullptr, 0, 0) < 0)
        throw std::runtime_error("MD5 is not available from the system");
    context_ = hash;
}

Md5Stream::~Md5Stream() { BCryptDestroyHash(static_cast<BCRYPT_HASH_HANDLE>(context_)); }

void Md5Stream::update(const uint8_t* data, size_t length) {
    // One call takes at most a ULONG of bytes.
    while (length > 0) {
        const ULONG piece = length > 0x40000000 ? 0x40000000 : static_cast<ULONG>(length);
        BCryptHashData(static_cast<BCRYPT_HASH_HANDLE>(context_), const_cast<PUCHAR>(data), piece, 0);
        data += piece;
        length -= piece;
    }
}

Md5 Md5Stream::finish() {
    Md5 digest{};
    BCryptFinishHash(static_cast<BCRYPT_HASH_HANDLE>(context_), digest.data(), static_cast<ULONG>(digest.size()), 0);
    return digest;
}

// A finished hash object cannot take more data: a fresh one stands in for it.
void Md5Stream::restart() {
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (BCryptCreateHash(Md5Provider(), &hash, nullptr, 0, nullptr, 0, 0) < 0)
        throw std::runtime_error("MD5 is not available from the system");
    BCryptDestroyHash(static_cast<BCRYPT_HASH_HANDLE>(context_));
    context_ = hash;
}

Md5 Md5Of(const uint8_t* data, size_t length) {
    Md5Stream stream;
    stream.update(data, length);
    return stream.finish();
}

}  // namespace quarvel::recovery
