#include "files/file_times.h"

#include <windows.h>

#include "files/wide_path.h"
#include "files/windows_file.h"

namespace quarvel {

namespace {

uint64_t Ticks(const FILETIME& time) { return (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime; }

FILETIME FiletimeFrom(const timespec& time) {
    const uint64_t ticks = FiletimeOf(time);
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

// Opens the entry itself (never what a reparse point leads to) to read or set its times.
HANDLE OpenForTimes(const std::string& path, DWORD access) {
    return CreateFileW(WidePath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

void SetTimes(HANDLE file, const SavedFileTimes& saved) {
    const FILETIME creation = FiletimeFrom(saved.creation);
    const FILETIME access = FiletimeFrom(saved.lastAccess);
    const FILETIME write = FiletimeFrom(saved.lastWrite);
    SetFileTime(file, &creation, &access, &write);
}

}  // namespace

void CopyFileTimes(const std::string& fromFile, const std::string& toFile, SavedFileTimes& saved) {
    if (!fromFile.empty()) {
        const HANDLE from = OpenForTimes(fromFile, FILE_READ_ATTRIBUTES);
        FILETIME creation{}, access{}, write{};
        BY_HANDLE_FILE_INFORMATION info{};
        if (from != INVALID_HANDLE_VALUE && GetFileInformationByHandle(from, &info) &&
            !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            GetFileTime(from, &creation, &access, &write)) {
            saved.creation = TimeOfFiletime(Ticks(creation));
            saved.lastAccess = TimeOfFiletime(Ticks(access));
            saved.lastWrite = TimeOfFiletime(Ticks(write));
        }
        if (from != INVALID_HANDLE_VALUE) CloseHandle(from);
    }
    if (!toFile.empty()) {
        const HANDLE to = OpenForTimes(toFile, FILE_WRITE_ATTRIBUTES);
        if (to == INVALID_HANDLE_VALUE) return;
        SetTimes(to, saved);
        CloseHandle(to);
    }
}

void PutFileTimes(int descriptor, const SavedFileTimes& saved) {
    SetTimes(reinterpret_cast<HANDLE>(HandleOf(descriptor)), saved);
}

}  // namespace quarvel
