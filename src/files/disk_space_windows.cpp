/*
 * Answers the free space and temporary folder questions through the Windows API. FreeSpace first
 * turns the path into a folder, then asks for the space, and last lets a read-only volume override
 * the figure with 0.
 */
#include "files/disk_space.h"

#include <vector>

#include <windows.h>

#include "common/path_text.h"
#include "files/wide_path.h"

namespace quarvel {

namespace {

// The system asks for a folder: a file's own folder stands in for the file. Empty when nothing
// is there.
std::wstring FolderFor(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return WidePath(path);
    // A bare file name has no folder part, so the current folder stands in for it.
    const std::string folder = FolderPart(path, NativePaths());
    return WidePath(folder.empty() ? std::string(".") : folder);
}

bool ReadOnlyVolume(const std::wstring& folder) {
    wchar_t root[MAX_PATH + 1] = {};
    // A volume that cannot be queried counts as writable, so FreeSpace then keeps the figure it
    // was given.
    if (!GetVolumePathNameW(folder.c_str(), root, MAX_PATH)) return false;
    DWORD flags = 0;
    return GetVolumeInformationW(root, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
           (flags & FILE_READ_ONLY_VOLUME) != 0;
}

}  // namespace

int64_t FreeSpace(const std::string& path) {
    if (path.empty()) return -1;
    const std::wstring folder = FolderFor(path);
    ULARGE_INTEGER available{};
    if (folder.empty() || !GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) return -1;
    if (ReadOnlyVolume(folder)) return 0;  // as a write-protected medium reports itself
    return static_cast<int64_t>(available.QuadPart);
}

std::string GetTempFolder() {
    std::vector<wchar_t> folder(MAX_PATH + 2);
    const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    // When the buffer is too small, GetTempPathW returns the size it needs and not a length, so
    // such a result cannot be used as text.
    if (length == 0 || length >= folder.size()) return "C:\\";
    return WithTrailingSeparator(Utf8Text(std::wstring(folder.data(), length)));
}

}  // namespace quarvel
