#pragma once
#include <optional>
#include <string>

#include "common/job_questions.h"
#include "format/diced_header.h"
#include "protect/age_file.h"

namespace quarvel {

// An encrypted set's passphrase is UTF-8 text of 1 to 1,024 bytes, taken as given (the
// scrambler's rules of characters, length and trimming are its own).
bool PassphraseFits(const std::string& passphrase);

// Opens the age file that starts diced file 1's payload with passphrase, before anything is
// written: the decryptor of its chunks, or nothing after saying why (no passphrase, a wrong one,
// a work factor beyond kAgeMaxWorkFactor, refused before any time is spent on it, or a header that
// is no age file of ours: diced file 1 damaged). Diced file 1 is only read, as a regular file.
std::optional<AgeDecryptor> OpenEncryptedSet(JobQuestions& ui, const std::string& dicedFileOne,
                                             const std::string& passphrase);

// How a set's protection is shown: "none", "scrambled (password)", or for an encrypted set
// "encrypted (age, scrypt 2^18)" from the start of diced file 1's payload ("encrypted (age)" when
// that cannot be read).
std::string ProtectionDescription(const DicedHeader& header, const std::string& dicedFileOne);

// The size of the file an encrypted set restores, worked out from its payload's length and the age
// header at the start of diced file 1's payload; nullopt when that header cannot be read or no
// run of chunks has the payload's length.
std::optional<uint64_t> EncryptedSourceSize(const DicedHeader& header, const std::string& dicedFileOne);

}  // namespace quarvel
