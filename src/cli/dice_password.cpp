#include "cli/dice_password.h"

#include <optional>

#include "common/text_trim.h"
#include "protect/password_length.h"
#include "protect/password_text.h"

namespace quarvel::cli {

const char* const kBadPasswordCaption = "Bad Password";

namespace {

DicePassword Refused(std::string message) { return DicePassword{false, "", std::move(message)}; }

}  // namespace

DicePassword ChooseDicePassword(const std::string& typed) {
    // Codes 0 to 32 never occur inside a UTF-8 sequence, so trimming the text trims the password.
    const std::optional<std::string> bytes = PasswordFromText(TrimControl(typed));
    if (!bytes) return Refused(kPasswordCharsetMessage);
    // Asking for a seal and giving no password is a mistake at the console, not a way to clear it.
    if (bytes->empty()) return Refused("No Password.");
    if (const std::optional<std::string> refusal = PasswordLengthRefusal(*bytes)) return Refused(*refusal);
    return DicePassword{true, *bytes, ""};
}

}  // namespace quarvel::cli
