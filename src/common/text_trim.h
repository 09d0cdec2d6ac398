#pragma once
#include <string>

namespace quarvel {

// Removes every leading and trailing character with a code from 0 to 32 (blanks and controls).
std::string TrimControl(const std::string& text);

}  // namespace quarvel
