/*
 * Looks at entries and opens regular files on Linux. The kind of file is checked again on the open
 * descriptor, since the name may lead elsewhere by then. Until release or return, a FileDescriptor
 * owns the descriptor, so each early return closes it.
 */
#include "files/disk_open.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

namespace {

int OpenFlags(OpenMode mode) {
    // No link followed at the last step, no wait on a FIFO, no terminal taken over.
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    switch (mode) {
        case OpenMode::OpenRead: return flags | O_RDONLY;
        case OpenMode::OpenWrite: return flags | O_WRONLY;
        // No O_TRUNC here: the cut to length 0 waits until OpenRegularFile knows it holds a
        // regular file.
        case OpenMode::OpenCreate: return flags | O_WRONLY | O_CREAT;
    }
    return flags;
}

}  // namespace

Entry LookAt(const std::string& path) {
    Entry entry;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        // Only ENOENT counts as missing; another failure, such as EACCES on a folder in the path,
        // gives Unknown with its reason.
        entry.kind = errno == ENOENT ? EntryKind::Missing : EntryKind::Unknown;
        entry.error = errno == ENOENT ? 0 : errno;
        return entry;
    }
    entry.device = status.st_dev;
    entry.inode = status.st_ino;
    entry.size = static_cast<int64_t>(status.st_size);
    // Drops the file type bits: 0100644 becomes 0644.
    entry.permissions = status.st_mode & 07777;
    entry.modified = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    if (S_ISREG(status.st_mode))
        entry.kind = EntryKind::Regular;
    else if (S_ISLNK(status.st_mode))
        entry.kind = EntryKind::Link;
    else if (S_ISDIR(status.st_mode))
        entry.kind = EntryKind::Folder;
    else
        entry.kind = EntryKind::Other;
    return entry;
}

int OpenRegularFile(const std::string& name, OpenMode mode, int& error) {
    FileDescriptor fd(::open(name.c_str(), OpenFlags(mode), 0666));
    if (!fd.isOpen()) {
        error = errno;
        return -1;
    }
    struct stat status {};
    if (fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
        return -1;
    }
    // A failed cut returns -1, but a file just created by the open stays on disk.
    if (mode == OpenMode::OpenCreate && ftruncate(fd.get(), 0) != 0) {
        error = errno;
        return -1;
    }
    // Reads and writes of a regular file never wait anyway; the flag only kept the open from it.
    fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd.release();
}

int SyncFileData(int descriptor) { return fdatasync(descriptor) == 0 ? 0 : errno; }

// Offset 0 with length 0 means the whole file to its end. The result is ignored, as this is only a
// hint.
void StartFileWriteback(int descriptor) { sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE); }

int OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

FileDescriptor OpenLockedFile(const std::string& name) {
    FileDescriptor file(::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (!file.isOpen()) return file;

    // The superuser may open a file without write permission; such a file stays untouched all the same.
    struct stat status {};
    constexpr mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || (status.st_mode & anyWrite) == 0)
        return FileDescriptor();

    // LOCK_NB makes a held lock fail at once instead of waiting. The lock lasts as long as the
    // returned descriptor stays open.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return FileDescriptor();
    return file;
}

}  // namespace quarvel
