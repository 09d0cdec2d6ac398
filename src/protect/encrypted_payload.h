#pragma once
#include <cstdint>
#include <memory>

#include "common/secret_bytes.h"
#include "protect/payload_protection.h"

namespace quarvel {

// The payload as one age file of the source (an encrypted set): made as the source is read, on
// the reading thread, header and nonce first, then the sealed chunks; the last chunk is the one
// that ends the source's sourceLength bytes. Derives the key at once (scrypt at 2^workFactor).
std::unique_ptr<PayloadProtection> EncryptingPayload(const SecretBytes& passphrase, int workFactor,
                                                     uint64_t sourceLength);
// An encrypted set read back: its chunks move as they are, into the CRC-32 of the payload; they
// are opened and authenticated after the join (AgeDecryptor).
std::unique_ptr<PayloadProtection> EncryptedPayloadReader();

}  // namespace quarvel
