#pragma once
#include <vector>

#include "common/secret_bytes.h"
#include "protect/age_file.h"

namespace quarvel::testing {

// The work factor of the age files tests write: the format allows any, and scrypt stays quick.
constexpr int kQuickAgeWorkFactor = 10;

// A whole age file as AgeEncryptor and its caller's chunking make one.
std::vector<uint8_t> EncryptAge(const std::vector<uint8_t>& plaintext, const SecretBytes& passphrase, int workFactor = kQuickAgeWorkFactor);

}  // namespace quarvel::testing
