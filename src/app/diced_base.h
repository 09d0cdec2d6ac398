#pragma once
#include <string>

namespace quarvel {

// The name of a diced set from any of its files: the path less its last seven characters
// ("-NN.qvl"), whatever they are. Characters, not bytes, since paths are UTF-8.
std::string DicedBaseOf(const std::string& dicedFile);

}  // namespace quarvel
