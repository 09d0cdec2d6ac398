#include "recovery/recovery_file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/read_only_open.h"
#include "dicer/disk_file.h"

namespace quarvel::recovery {

std::string FileFailure(const std::string& path, int error) {
    return "\"" + path + "\": " + FileErrorText(error);
}

std::optional<InputFile> InputFile::Open(const std::string& path) {
    FileDescriptor descriptor(OpenForReading(path));
    if (!descriptor.isOpen()) {
        if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) return std::nullopt;
        throw RecoveryError(FileFailure(path, errno));
    }
    struct stat status {};
    if (fstat(descriptor.get(), &status) != 0) throw RecoveryError(FileFailure(path, errno));
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return InputFile(path, std::move(descriptor), static_cast<uint64_t>(status.st_size));
}

size_t InputFile::readAt(uint64_t offset, uint8_t* data, size_t count) const {
    size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor_.get(), data + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got < 0) throw RecoveryError(FileFailure(path_, errno));
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

}  // namespace quarvel::recovery
