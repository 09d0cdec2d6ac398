#pragma once
#include <optional>
#include <string>

namespace quarvel {

// Whether this user can create a file in folder: nothing when it can, else the system's reason
// ("Permission denied", "Read-only file system", "No such file or directory", ...). It creates an
// unnamed file where the file system offers one, else a uniquely named file that is removed at
// once; either way the folder is left as it was found.
std::optional<std::string> FolderCreateRefusal(const std::string& folder);

}  // namespace quarvel
