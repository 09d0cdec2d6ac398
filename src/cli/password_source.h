#pragma once
#include <optional>
#include <string>

#include "cli/terminal.h"

namespace quarvel::cli {

// The password on the first line of a file, without its line end. "-" stands for standard input;
// pipes and FIFOs are read as they come (process substitution gives a name in /dev/fd, a link,
// which is followed: the file is only read). A regular file that group or others may read gets
// a warning, not a refusal.
struct PasswordFileText {
    std::optional<std::string> text;  // nothing when it cannot be read
    int error = 0;                    // why not (an errno value, or the file layer's own reasons)
    bool readableByOthers = false;
};
PasswordFileText ReadPasswordFile(const std::string& path);

// A new password typed twice at the terminal without echo. Refused when no one can type
// (no terminal), when the input ends, or when the two entries differ.
struct TypedPassword {
    bool accepted = false;
    std::string text;     // when accepted
    std::string refusal;  // when not
};
TypedPassword AskNewPassword(Terminal& terminal);

// Can't read password file "X": No such file or directory.
std::string PasswordFileRefusal(const std::string& path, int error);
// The warning about a password file others may read.
std::string PasswordFileWarning(const std::string& path);

}  // namespace quarvel::cli
