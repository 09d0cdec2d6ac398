#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace quarvel {

// A proposed password: four groups of four capital letters joined by hyphens, e.g.
// "QWZT-HNAB-LKEP-CRUX". Positions 5, 10 and 15 (from 1) hold "-".
constexpr size_t kAutoPasswordLength = 19;

// Draws the letters from the operating system's secure random source, so that the password
// cannot be worked out from the moment it was made.
std::string MakeAutoPassword();

// The same from any source of random bytes; a byte that would favour some letters is drawn again.
using RandomByteSource = std::function<uint8_t()>;
std::string MakeAutoPassword(const RandomByteSource& nextByte);

}  // namespace quarvel
