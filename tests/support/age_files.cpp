/*
 * Builds a whole age file in memory: the encryptor's header, then the plaintext sealed chunk by
 * chunk, in order.
 */
#include "support/age_files.h"

#include <algorithm>

namespace quarvel::testing {

std::vector<uint8_t> EncryptAge(const std::vector<uint8_t>& plaintext, const SecretBytes& passphrase, int workFactor) {
    AgeEncryptor encryptor(passphrase, workFactor);
    std::vector<uint8_t> file(encryptor.header().begin(), encryptor.header().end());
    size_t at = 0;
    // The body runs once even for an empty plaintext, which gives one last chunk of zero bytes.
    do {
        const size_t count = std::min(kAgeChunkLength, plaintext.size() - at);
        const bool last = at + count == plaintext.size();
        const size_t end = file.size();
        file.resize(end + count + kAgeTagLength);
        encryptor.sealChunk(plaintext.data() + at, count, last, file.data() + end);
        at += count;
    } while (at < plaintext.size());
    return file;
}

}  // namespace quarvel::testing
