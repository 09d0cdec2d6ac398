#pragma once
#include <cstdint>
#include <string>

#include "protect/scrambler.h"

namespace quarvel {

// Sealing and checking on files in place. No product path calls these: the engines seal and
// unseal payloads in memory (protect/payload_scrambler.h) and check a password on bytes read
// (protect/password_fits.h). They stay as the reference those are tested against, byte for byte;
// a change here changes what the tests compare with, not what users run.

// In place, on a file. With firstFile, work starts at byte 271 and the result is the CRC-32 of
// that payload in clear (taken before sealing, after unsealing); without it the result means nothing.
uint32_t SealFile(const std::string& file, const std::string& password, bool firstFile);
uint32_t UnsealFile(const std::string& file, const std::string& password, bool firstFile);
// Unseals diced file 1 in place; a wrong password seals it again, leaving it as it was.
bool CheckPassword(const std::string& password, const std::string& dicedFileOne, uint32_t storedCheck);

}  // namespace quarvel
