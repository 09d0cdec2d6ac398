#pragma once
#include <string>

namespace quarvel::cli {

// A path made absolute, so that the folder of a bare file name is the current folder.
std::string AbsolutePath(const std::string& path);

// DicedBase of the set a diced file belongs to: its absolute path less the 7-character suffix
// ("-NN.qvl"), whatever the name looks like, as the window's Open command takes it.
std::string DicedBaseOf(const std::string& dicedFile);

}  // namespace quarvel::cli
