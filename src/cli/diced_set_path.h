#pragma once
#include <string>

namespace quarvel::cli {

// A path made absolute, so that the folder of a bare file name is the current folder.
std::string AbsolutePath(const std::string& path);

}  // namespace quarvel::cli
