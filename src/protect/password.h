#pragma once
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

}  // namespace quarvel
