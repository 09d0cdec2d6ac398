#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "common/secret_bytes.h"
#include "protect/age_crypto.h"

namespace quarvel {

// The age v1 file (age-encryption.org/v1) with one passphrase (scrypt) stanza: the payload of an
// encrypted set. The header is text: the version line, the stanza, the MAC line; then a 16-byte
// nonce and the payload in ChaCha20-Poly1305 chunks of 64 KiB, the last one flagged.

constexpr int kAgeDefaultWorkFactor = 18;  // log2 of scrypt's N, age's own default
constexpr int kAgeMaxWorkFactor = 22;      // higher ones are refused before scrypt runs, as age does
constexpr size_t kAgeChunkLength = 65536;  // plaintext per chunk
constexpr size_t kAgeTagLength = 16;       // each ciphertext chunk is its plaintext and this tag
constexpr size_t kAgeFileKeyLength = 16;
constexpr size_t kAgeMinPassphrase = 1;     // bytes of UTF-8
constexpr size_t kAgeMaxPassphrase = 1024;

// The whole age file's length for a plaintext of n bytes under the header AgeEncryptor writes with
// this work factor (that header's length depends on the work factor alone).
uint64_t AgeFileLength(uint64_t plaintextLength, int workFactor = kAgeDefaultWorkFactor);
// The length of the header AgeEncryptor writes, nonce included.
size_t AgeHeaderLength(int workFactor = kAgeDefaultWorkFactor);
// The plaintext length of an age file of fileLength bytes whose header (nonce included) takes
// headerLength; nullopt when no run of chunks has that length.
std::optional<uint64_t> AgePlaintextLength(uint64_t fileLength, size_t headerLength);

// Seals a payload for one passphrase with a file key from the system's secure random source.
class AgeEncryptor {
public:
    // Derives the keys at once: scrypt is slow by design (about a second at the default).
    explicit AgeEncryptor(const SecretBytes& passphrase, int workFactor = kAgeDefaultWorkFactor);

    // Header text, MAC line and nonce: the file's first bytes.
    std::span<const uint8_t> header() const { return header_; }
    // Seals the next chunk: count <= kAgeChunkLength bytes, fewer only for the last (an empty
    // payload is one empty last chunk); writes count + kAgeTagLength bytes to out.
    void sealChunk(const uint8_t* in, size_t count, bool last, uint8_t* out);

private:
    std::vector<uint8_t> header_;
    std::unique_ptr<ChaChaPoly> payload_;  // one cipher for every chunk: a context costs more than a nonce
    uint64_t counter_ = 0;
};

// What the start of an age file says without a passphrase.
struct AgeHeaderFacts {
    size_t headerLength;  // nonce included: where the first chunk starts
    int workFactor;
};
enum class AgeProblem {
    None,
    NotAge,             // no age v1 version line
    Malformed,          // the header breaks the format's rules, or the nonce is cut short
    NotPassphrase,      // a well-formed header for other recipients (public keys)
    WorkFactorTooHigh,  // over kAgeMaxWorkFactor: refused before scrypt
    WrongPassphrase,    // the stanza does not open with this passphrase
    HeaderMacMismatch,  // the file key opened but the header was changed
    PayloadDamaged,     // a chunk fails authentication, or the chunks are cut short or run on
};
struct AgeHeaderRead {
    AgeProblem problem;
    std::optional<AgeHeaderFacts> facts;  // when problem is None or WorkFactorTooHigh
};
// firstBytes: the file's start; a passphrase header takes under 200 bytes, and one that does not
// end within firstBytes is Malformed, so a few KiB (or the whole file, when shorter) will do.
AgeHeaderRead ReadAgeHeader(std::span<const uint8_t> firstBytes);

// Opens a payload sealed for a passphrase, one chunk at a time.
class AgeDecryptor {
public:
    // Checks the work factor before running scrypt, then unwraps the file key and checks the
    // header's MAC.
    static std::variant<AgeDecryptor, AgeProblem> Open(std::span<const uint8_t> firstBytes, const SecretBytes& passphrase);
    // The same with the file key itself, whatever the recipients: for the conformance vectors of
    // other recipient kinds and for tools that know the key.
    static std::variant<AgeDecryptor, AgeProblem> OpenWithFileKey(std::span<const uint8_t> firstBytes, const SecretBytes& fileKey);

    size_t headerLength() const { return headerLength_; }
    // Opens the next chunk: count ciphertext bytes (kAgeTagLength to kAgeChunkLength +
    // kAgeTagLength), count - kAgeTagLength bytes to out; false when it fails authentication,
    // which leaves the chunk to open still the next (a full chunk may be tried as the last too).
    bool openChunk(const uint8_t* in, size_t count, bool last, uint8_t* out);

private:
    AgeDecryptor(const SecretBytes& payloadKey, size_t headerLength)
        : payload_(std::make_unique<ChaChaPoly>(payloadKey.span())), headerLength_(headerLength) {}

    std::unique_ptr<ChaChaPoly> payload_;
    size_t headerLength_;
    uint64_t counter_ = 0;
};

// A whole age file decrypted from memory, as strictly as age: the plaintext released is what
// authenticated before the first problem.
struct AgeDecrypted {
    AgeProblem problem;
    std::vector<uint8_t> plaintext;
};
AgeDecrypted DecryptAgeFile(std::span<const uint8_t> file, const SecretBytes& passphrase);
AgeDecrypted DecryptAgeFileWithKey(std::span<const uint8_t> file, const SecretBytes& fileKey);
// The chunks after the header of an opened file; the heart of the two above.
AgeDecrypted DecryptAgePayload(AgeDecryptor& decryptor, std::span<const uint8_t> file);

}  // namespace quarvel
