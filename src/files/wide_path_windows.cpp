/*
 * Converts text between UTF-8 and UTF-16 and turns system error codes into errno values. WidePath
 * converts first, then sends only long paths that lack the prefix through FullPath. Each
 * conversion asks the system for the length, then fills a string of exactly that size.
 */
#include "files/wide_path.h"

#include <cerrno>
#include <vector>

#include <windows.h>

namespace quarvel {

namespace {

// Room left below MAX_PATH for the 8.3 name the system may add when it creates a folder entry.
constexpr size_t kClassicLimit = MAX_PATH - 12;

// The sizing call counts the terminating null and the filling call does not, so success means
// written is below needed. A result that no longer fits, as when the current directory changed
// between the calls, gives back the path unchanged.
std::wstring FullPath(const std::wstring& path) {
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return path;
    std::vector<wchar_t> full(needed);
    const DWORD written = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed) return path;
    return std::wstring(full.data(), written);
}

}  // namespace

std::wstring WideText(const std::string& text) {
    // An empty input returns early because the conversion call rejects a zero length.
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string Utf8Text(const std::wstring& text) {
    if (text.empty()) return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

std::wstring WidePath(const std::string& path) {
    std::wstring wide = WideText(path);
    // With MAX_PATH at 260 the limit is 248, so 247 UTF-16 units pass unchanged and 248 go on.
    if (wide.size() < kClassicLimit || wide.rfind(L"\\\\?\\", 0) == 0) return wide;
    // The prefixed form is taken literally: no '/', no "..", always absolute.
    std::wstring full = FullPath(wide);
    if (full.rfind(L"\\\\?\\", 0) == 0) return full;
    // substr(2) drops the two leading backslashes: \\srv\share\a becomes \\?\UNC\srv\share\a.
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

int ErrnoOf(unsigned long systemError) {
    switch (systemError) {
        case ERROR_SUCCESS: return 0;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
        case ERROR_DIRECTORY: return ENOTDIR;
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST: return ENXIO;
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_PARAMETER: return EINVAL;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return ENOMEM;
        default: return EIO;
    }
}

// Call it before any other system call can replace the thread's error.
int LastErrno() { return ErrnoOf(GetLastError()); }

}  // namespace quarvel
