/*
 * Accepts a password by its byte count alone, both limits included.
 */
#include "protect/password_length.h"

namespace quarvel {

bool PasswordLengthFits(const std::string& password) {
    return password.size() >= kShortestPassword && password.size() <= kLongestPassword;
}

}  // namespace quarvel
