#include "cli/diced_set_path.h"

#include <filesystem>

#include "dicer/diced_name.h"

namespace quarvel::cli {

std::string AbsolutePath(const std::string& path) {
    return std::filesystem::absolute(std::filesystem::path(path)).lexically_normal().string();
}

std::string DicedBaseOf(const std::string& dicedFile) {
    const std::string path = AbsolutePath(dicedFile);
    const size_t suffix = static_cast<size_t>(kDicedSuffixLength);
    return path.size() > suffix ? path.substr(0, path.size() - suffix) : std::string();
}

}  // namespace quarvel::cli
