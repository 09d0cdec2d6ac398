#pragma once
#include <cstddef>
#include <string>

namespace quarvel {

// A password is 3 to 32 bytes of the code page: the same rule when one is chosen at the window,
// given at the console, or typed to restore a set.
constexpr size_t kShortestPassword = 3;
constexpr size_t kLongestPassword = 32;

// Whether the password bytes have an allowed length.
bool PasswordLengthFits(const std::string& password);

}  // namespace quarvel
