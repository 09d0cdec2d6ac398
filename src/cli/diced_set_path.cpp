/*
 * Makes paths absolute and folds dot segments textually, without resolving symbolic links.
 */
#include "cli/diced_set_path.h"

#include <filesystem>


namespace quarvel::cli {

std::string AbsolutePath(const std::string& path) {
    return std::filesystem::absolute(std::filesystem::path(path)).lexically_normal().string();
}

}  // namespace quarvel::cli
