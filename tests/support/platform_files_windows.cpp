/*
 * Reads and sets file times, makes links and holds files open through the Win32 API. Each time
 * getter opens the path afresh through TimesOf and picks one of the FILETIMEs it brings back,
 * which TimeOf turns into a timespec; SetTimesOf goes the other way through FiletimeFrom. Those
 * opens are closed before the call returns, whereas an OtherOpener keeps its handle until it is
 * destroyed.
 */
#include "support/platform_files.h"

#include <cstdint>

#include <windows.h>

#include "files/wide_path.h"
#include "files/windows_file.h"

namespace quarvel::testing {

namespace {

struct Times {
    FILETIME creation{}, access{}, write{};
};

Times TimesOf(const std::string& path) {
    Times times;
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder as well as a file.
    const HANDLE file = CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // A path that cannot be opened gives zero FILETIMEs rather than an error.
    if (file == INVALID_HANDLE_VALUE) return times;
    GetFileTime(file, &times.creation, &times.access, &times.write);
    CloseHandle(file);
    return times;
}

timespec TimeOf(const FILETIME& time) {
    // The high half is widened before the shift, since shifting a 32-bit DWORD by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    return TimeOfFiletime((uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
}

FILETIME FiletimeFrom(const timespec& time) {
    const uint64_t ticks = FiletimeOf(time);
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace

timespec ModificationTimeOf(const std::string& path) { return TimeOf(TimesOf(path).write); }
timespec AccessTimeOf(const std::string& path) { return TimeOf(TimesOf(path).access); }
timespec CreationTimeOf(const std::string& path) { return TimeOf(TimesOf(path).creation); }

void SetTimesOf(const std::string& path, timespec access, timespec modified) {
    const HANDLE file = CreateFileW(WidePath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const FILETIME creation = FiletimeFrom(access), accessed = FiletimeFrom(access), written = FiletimeFrom(modified);
    SetFileTime(file, &creation, &accessed, &written);
    CloseHandle(file);
}

bool RunningAsSuperuser() { return false; }

bool RunningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports this function and Windows' own does not, so finding the name is enough;
    // it is not called.
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool TryMakeFifo(const std::string&) { return false; }

bool MakeLink(const std::string& target, const std::string& path) {
    // CreateSymbolicLinkW takes the link first and its target second, the reverse of this
    // function's parameters.
    return CreateSymbolicLinkW(WideText(path).c_str(), WideText(target).c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
}

// Share modes stand in for the lock: locked, nobody else may open the file meanwhile.
OtherOpener::OtherOpener(const std::string& path, bool locked)
    : handle_(reinterpret_cast<intptr_t>(CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                                     locked ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {}

OtherOpener::~OtherOpener() {
    // A failed open leaves INVALID_HANDLE_VALUE in handle_, and then there is nothing to close.
    if (isOpen()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool OtherOpener::isOpen() const { return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE; }

bool OtherOpener::writeAt(const void* data, size_t count, int64_t position) {
    OVERLAPPED at{};
    // The offset travels in the OVERLAPPED as two halves, so no separate seek is needed: position
    // 4294967301 becomes Offset 5 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(position) >> 32);
    DWORD written = 0;
    return WriteFile(reinterpret_cast<HANDLE>(handle_), data, static_cast<DWORD>(count), &written, &at) &&
           written == count;
}

}  // namespace quarvel::testing
