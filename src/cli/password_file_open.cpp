/*
 * Opens the path first and then judges the open descriptor with fstat, so the type and permission
 * checks hold for the very file the caller will read.
 */
#include "cli/password_file_open.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_descriptor.h"
#include "files/disk_file.h"

namespace quarvel::cli {

int OpenPasswordFile(const std::string& path, int& error, bool& readableByOthers) {
    readableByOthers = false;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.isOpen()) {
        error = errno;
        return -1;
    }
    struct stat status {};
    if (fstat(fd.get(), &status) != 0)
        error = errno;
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    else if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode) && !S_ISSOCK(status.st_mode))
        error = kErrorNotRegular;
    // Nothing above sets error on success, so the caller must pass it in as 0.
    if (error != 0) return -1;
    readableByOthers = S_ISREG(status.st_mode) && (status.st_mode & (S_IRGRP | S_IROTH)) != 0;
    // From here the caller owns the descriptor.
    return fd.release();
}

}  // namespace quarvel::cli
