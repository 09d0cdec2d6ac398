#pragma once
// Windows only: files opened with the system's own call, handed to the rest of the program as
// C library descriptors (binary mode), so that reading and writing are the same on every system.
#include <cstdint>
#include <ctime>
#include <string>

namespace quarvel {

struct WindowsOpen {
    unsigned long access;       // GENERIC_READ, GENERIC_WRITE, ...
    unsigned long share;        // FILE_SHARE_*; 0 for an exclusive open
    unsigned long disposition;  // OPEN_EXISTING, OPEN_ALWAYS, CREATE_NEW
    unsigned long flags = 0;    // FILE_FLAG_* beside the reparse-point one, which is always set
};

// Opens path with CreateFileW. A reparse point (a symbolic link or a junction) is never followed
// nor kept open, nor is anything but a file on a disk (a device, a pipe, a folder). Returns a
// descriptor opened with crtFlags (_O_RDONLY, _O_WRONLY, _O_RDWR), or -1 with errno set: ELOOP
// for a reparse point, EISDIR for a folder, ENODEV for anything else that is no file.
int OpenWindowsFile(const std::string& path, const WindowsOpen& how, int crtFlags);

// The system's handle of a descriptor, as an integer (a HANDLE).
intptr_t HandleOf(int descriptor);

// File times: the system counts 100 ns from 1601, timespec from 1970.
timespec TimeOfFiletime(uint64_t filetime);
uint64_t FiletimeOf(const timespec& time);

}  // namespace quarvel
