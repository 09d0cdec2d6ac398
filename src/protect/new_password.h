#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "common/phrase.h"
#include "common/secret_bytes.h"

namespace quarvel {

// A new password to seal sets with, chosen by one rule at the window and at the console: the
// typed text trimmed of blanks and control characters, converted to the format's single-byte
// characters, then none at all or 3 to 32 of them.
enum class NewPasswordVerdict {
    Chosen,   // bytes holds the password
    Empty,    // nothing was typed: the window clears its password, the console refuses
    Refused,  // refusal says why, to be shown under kBadPasswordCaption
};

struct NewPassword {
    NewPasswordVerdict verdict = NewPasswordVerdict::Refused;
    std::string bytes;
    std::string refusal;
    Phrase said = {};  // the refusal, for the window to translate (common/phrase.h)
};

NewPassword ChooseNewPassword(const std::string& typed);

extern const char* const kBadPasswordCaption;  // "Bad Password"

// A proposed password: four groups of four capital letters joined by hyphens, e.g.
// "QWZT-HNAB-LKEP-CRUX". Positions 5, 10 and 15 (from 1) hold "-".
constexpr size_t kAutoPasswordLength = 19;

// Draws the letters from the operating system's secure random source, so that the password
// cannot be worked out from the moment it was made.
std::string MakeAutoPassword();

// The same from any source of random bytes; a byte that would favour some letters is drawn again.
using RandomByteSource = std::function<uint8_t()>;
std::string MakeAutoPassword(const RandomByteSource& nextByte);

// A proposed passphrase for an encrypted set, in the same form with seven groups: 28 letters of
// log2(26) bits each, about 131 bits, more than the 128 a key of the set is worth. Made straight
// into locked memory.
constexpr size_t kAutoPassphraseLength = 34;
SecretBytes MakeAutoPassphrase();
SecretBytes MakeAutoPassphrase(const RandomByteSource& nextByte);

}  // namespace quarvel
