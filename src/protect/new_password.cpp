#include "protect/new_password.h"

#include <optional>

#include "common/text_trim.h"
#include "protect/password_length.h"
#include "protect/password.h"

namespace quarvel {

const char* const kBadPasswordCaption = "Bad Password";

namespace {

NewPassword Refused(std::string refusal) { return NewPassword{NewPasswordVerdict::Refused, "", std::move(refusal)}; }

}  // namespace

NewPassword ChooseNewPassword(const std::string& typed) {
    // Codes 0 to 32 never occur inside a UTF-8 sequence, so trimming the text trims the password.
    const std::optional<std::string> bytes = PasswordFromText(TrimControl(typed));
    if (!bytes) return Refused(kPasswordCharsetMessage);
    if (bytes->empty()) return NewPassword{NewPasswordVerdict::Empty, "", ""};
    if (bytes->size() < kShortestPassword)
        return Refused("Password must be greater than " + std::to_string(kShortestPassword - 1) + " characters long.");
    if (bytes->size() > kLongestPassword)
        return Refused("Password must be less than " + std::to_string(kLongestPassword + 1) + " characters long.");
    return NewPassword{NewPasswordVerdict::Chosen, *bytes, ""};
}

}  // namespace quarvel
