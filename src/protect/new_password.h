#pragma once
#include <string>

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
};

NewPassword ChooseNewPassword(const std::string& typed);

extern const char* const kBadPasswordCaption;  // "Bad Password"

}  // namespace quarvel
