#include "files/disk_open.h"

#include <cerrno>
#include <fcntl.h>
#include <windows.h>

#include "files/disk_file.h"
#include "files/wide_path.h"
#include "files/windows_file.h"

namespace quarvel {

namespace {

// Readers share the file with other readers and writers; a writer lets others read only.
WindowsOpen OpenFor(OpenMode mode) {
    switch (mode) {
        case OpenMode::OpenRead: return {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING};
        case OpenMode::OpenWrite: return {GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING};
        case OpenMode::OpenCreate: return {GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS};
    }
    return {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
}

int CrtFlags(OpenMode mode) { return mode == OpenMode::OpenRead ? _O_RDONLY : _O_WRONLY; }

}  // namespace

Entry LookAt(const std::string& path) {
    Entry entry;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (path.empty() || !GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data)) {
        const int error = path.empty() ? ENOENT : LastErrno();
        entry.kind = error == ENOENT ? EntryKind::Missing : EntryKind::Unknown;
        entry.error = error == ENOENT ? 0 : error;
        return entry;
    }
    entry.size = static_cast<int64_t>((uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
    entry.permissions = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    // In 100-nanosecond steps, as the system counts them.
    entry.modified = static_cast<int64_t>((uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                          data.ftLastWriteTime.dwLowDateTime);
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        entry.kind = EntryKind::Link;
    else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        entry.kind = EntryKind::Folder;
    else if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)
        entry.kind = EntryKind::Other;
    else
        entry.kind = EntryKind::Regular;
    if (entry.kind != EntryKind::Regular) return entry;

    // Which file it is: the volume's serial number and the file's index on it.
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return entry;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(handle) != FILE_TYPE_DISK) entry.kind = EntryKind::Other;
    if (GetFileInformationByHandle(handle, &info)) {
        entry.device = info.dwVolumeSerialNumber;
        entry.inode = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    }
    CloseHandle(handle);
    return entry;
}

int OpenRegularFile(const std::string& name, OpenMode mode, int& error) {
    FileDescriptor fd(OpenWindowsFile(name, OpenFor(mode), CrtFlags(mode)));
    if (!fd.isOpen()) {
        error = errno;
        return -1;
    }
    if (mode == OpenMode::OpenCreate && !SetEndOfFile(reinterpret_cast<HANDLE>(HandleOf(fd.get())))) {
        error = LastErrno();
        return -1;
    }
    return fd.release();
}

int SyncFileData(int descriptor) {
    return FlushFileBuffers(reinterpret_cast<HANDLE>(HandleOf(descriptor))) ? 0 : LastErrno();
}

// Windows has no call that starts the write-back without waiting for it.
void StartFileWriteback(int) {}

int OpenForReading(const std::string& path) {
    return OpenWindowsFile(path, {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING}, _O_RDONLY);
}

// Share mode 0: while the file is open here, every other open of it fails, in this process and
// in any other; one already open elsewhere makes this open fail.
FileDescriptor OpenLockedFile(const std::string& name) {
    const DWORD attributes = GetFileAttributesW(WidePath(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY)) return FileDescriptor();
    return FileDescriptor(OpenWindowsFile(name, {GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING}, _O_RDWR));
}

}  // namespace quarvel
