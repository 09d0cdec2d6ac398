/*
 * Opens files through CreateFileW, refuses what is not a plain disk file, and wraps the accepted
 * handle in a C library descriptor. Refusal inspects the opened handle rather than the name, so
 * the entry checked is the entry used. The time helpers convert between FILETIME ticks and
 * timespec.
 */
#include "files/windows_file.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "files/wide_path.h"

namespace quarvel {

namespace {

// Why the opened entry cannot be used as a file, as an error number; 0 when it can.
int Refusal(HANDLE handle) {
    if (GetFileType(handle) != FILE_TYPE_DISK) return ENODEV;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) return LastErrno();
    // Tested before the folder bit, since a junction carries both and must give ELOOP.
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return ELOOP;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    return 0;
}

}  // namespace

int OpenWindowsFile(const std::string& path, const WindowsOpen& how, int crtFlags) {
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    // The reparse flag opens a link itself, not its target, so Refusal can see it.
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), how.access, how.share, nullptr, how.disposition,
                                      how.flags | FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder cannot be opened as a file at all; say what it is rather than "access denied".
        const DWORD error = GetLastError();
        // The error is saved first because this call may overwrite it.
        const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
        errno = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EISDIR
                                                                                                  : ErrnoOf(error);
        return -1;
    }
    if (const int refusal = Refusal(handle); refusal != 0) {
        CloseHandle(handle);
        errno = refusal;
        return -1;
    }
    // On success the descriptor owns the handle, and closing it closes both; on failure the handle
    // must still be closed here.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), crtFlags | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return descriptor;
}

intptr_t HandleOf(int descriptor) { return _get_osfhandle(descriptor); }

namespace {
constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
constexpr int64_t kTicksPerSecond = 10000000;
}  // namespace

timespec TimeOfFiletime(uint64_t filetime) {
    // For example, 116444736000000001 ticks give tv_sec 0 and tv_nsec 100.
    const auto ticks = static_cast<int64_t>(filetime);
    timespec time{};
    time.tv_sec = static_cast<time_t>(ticks / kTicksPerSecond - kSecondsFrom1601To1970);
    time.tv_nsec = static_cast<long>(ticks % kTicksPerSecond * 100);
    return time;
}

uint64_t FiletimeOf(const timespec& time) {
    // Nanoseconds short of a full tick are dropped: 150 becomes one tick.
    return static_cast<uint64_t>((static_cast<int64_t>(time.tv_sec) + kSecondsFrom1601To1970) * kTicksPerSecond +
                                 time.tv_nsec / 100);
}

}  // namespace quarvel
