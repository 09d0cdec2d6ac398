#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace quarvel::recovery {

using Md5 = std::array<uint8_t, 16>;

// A running MD5 (from libcrypto, or from the system on Windows), fed in pieces; finish() gives the digest once.
class Md5Stream {
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void update(const uint8_t* data, size_t length);
    Md5 finish();
    // Starts a new digest, for the next piece of data.
    void restart();

private:
    void* context_;  // EVP_MD_CTX (a hash handle on Windows), kept out of this header
};

Md5 Md5Of(const uint8_t* data, size_t length);

}  // namespace quarvel::recovery
