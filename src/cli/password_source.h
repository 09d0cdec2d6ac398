#pragma once
#include <optional>
#include <string>

#include "cli/terminal.h"

namespace quarvel::cli {

// The first line of a file, without its line end; nothing when the file cannot be read.
std::optional<std::string> ReadPasswordFile(const std::string& path);

// A new password typed twice at the terminal without echo. Refused when no one can type
// (no terminal), when the input ends, or when the two entries differ.
struct TypedPassword {
    bool accepted = false;
    std::string text;     // when accepted
    std::string refusal;  // when not
};
TypedPassword AskNewPassword(Terminal& terminal);

std::string PasswordFileRefusal(const std::string& path);

}  // namespace quarvel::cli
