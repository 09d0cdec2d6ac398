#pragma once
#include <string>

namespace quarvel {

constexpr int kDicedSuffixLength = 7;  // "-NN.qvl"

// base + "-" + the number with at least two digits + ".qvl".
std::string MakeDicedName(const std::string& base, int number);

// The number k when fileName (a name, no folder) is exactly MakeDicedName(setName, k) for a k of
// 1 to kMaxDicedFiles; else 0.
int DicedNumberOf(const std::string& fileName, const std::string& setName);

// The name of a diced set (DicedBase) from any of its files: the path less its last seven
// characters ("-NN.qvl"), whatever they are; "" when it is shorter. Characters, not bytes, since
// paths are UTF-8.
std::string DicedBaseOf(const std::string& dicedFile);

}  // namespace quarvel
