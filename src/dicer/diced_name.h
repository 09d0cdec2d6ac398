#pragma once
#include <string>

namespace quarvel {

constexpr int kDicedSuffixLength = 7;  // "-NN.qvl"

// base + "-" + the number with at least two digits + ".qvl".
std::string MakeDicedName(const std::string& base, int number);

}  // namespace quarvel
