#include "files/folder_access.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <windows.h>

#include "common/path_text.h"
#include "files/wide_path.h"

namespace quarvel {

std::optional<std::string> FolderCreateRefusal(const std::string& folder) {
    const std::string place = folder.empty() ? std::string(".") : folder;
    const DWORD attributes = GetFileAttributesW(WidePath(place).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::string(std::strerror(LastErrno()));
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::string(std::strerror(ENOTDIR));

    // A probe created new and gone as soon as it is closed; a taken name is tried again.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = WithTrailingSeparator(place) + ".quarvel-probe-" + std::to_string(random() % 1000000000);
        const HANDLE probe = CreateFileW(WidePath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            CloseHandle(probe);
            return std::nullopt;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return std::string(std::strerror(ErrnoOf(error)));
    }
    return std::string(std::strerror(EEXIST));
}

}  // namespace quarvel
