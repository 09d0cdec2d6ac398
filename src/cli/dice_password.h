#pragma once
#include <string>

namespace quarvel::cli {

// The password a dice job seals with, chosen by the rules of the window's manual password:
// trimmed of blanks and control characters, converted to the format's single-byte characters,
// then 3 to 32 of them. An empty text is refused as well: here it can only be a mistake.
struct DicePassword {
    bool accepted = false;
    std::string bytes;    // when accepted
    std::string refusal;  // when not: the message to show
};

DicePassword ChooseDicePassword(const std::string& typed);

extern const char* const kBadPasswordCaption;  // "Bad Password"

}  // namespace quarvel::cli
