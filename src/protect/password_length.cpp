#include "protect/password_length.h"

namespace quarvel {

bool PasswordLengthFits(const std::string& password) {
    return password.size() >= kShortestPassword && password.size() <= kLongestPassword;
}

std::optional<std::string> PasswordLengthRefusal(const std::string& password) {
    if (password.size() < kShortestPassword)
        return "Password must be greater than " + std::to_string(kShortestPassword - 1) + " characters long.";
    if (password.size() > kLongestPassword)
        return "Password must be less than " + std::to_string(kLongestPassword + 1) + " characters long.";
    return std::nullopt;
}

}  // namespace quarvel
