#include "files/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace quarvel {

FileDescriptor OpenLockedFile(const std::string& name) {
    FileDescriptor file(::open(name.c_str(), O_RDWR | O_CLOEXEC));
    if (!file.isOpen()) return file;

    // The superuser may open a file without write permission; such a file stays untouched all the same.
    struct stat status {};
    constexpr mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (::fstat(file.get(), &status) != 0 || (status.st_mode & anyWrite) == 0) return FileDescriptor();

    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return FileDescriptor();
    return file;
}

}  // namespace quarvel
