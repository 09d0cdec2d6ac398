#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace quarvel {

// Passwords are single-byte (Windows-1252) strings in the diced-file format, so a set sealed at
// the window opens at the terminal and the reverse. Typed or file text arrives as UTF-8.

// The bytes of the text, or nothing when it holds a character outside that code page
// (or is not valid UTF-8).
std::optional<std::string> PasswordFromText(const std::string& utf8);
// The password as UTF-8 text, for showing it back to the user.
std::string PasswordToText(const std::string& bytes);
// Said when PasswordFromText refuses a text.
extern const char* const kPasswordCharsetMessage;

// A password is 3 to 32 bytes of the code page: the same rule when one is chosen at the window,
// given at the console, or typed to restore a set.
constexpr size_t kShortestPassword = 3;
constexpr size_t kLongestPassword = 32;

// Whether the password bytes have an allowed length.
bool PasswordLengthFits(const std::string& password);

}  // namespace quarvel
