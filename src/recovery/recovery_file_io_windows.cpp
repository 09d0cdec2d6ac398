/*
 * The Windows implementation of the same InputFile interface: Open yields a file with its size,
 * nullopt or a RecoveryError, and readAt reads from the descriptor that Open stored.
 */
#include "recovery/recovery_file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "common/read_only_open.h"
#include "dicer/disk_file.h"
#include "common/wide_path.h"
#include "common/windows_file.h"
#include "protect/positioned_io.h"

namespace quarvel::recovery {

std::string FileFailure(const std::string& path, int error) { return "\"" + path + "\": " + FileErrorText(error); }

std::optional<InputFile> InputFile::Open(const std::string& path) {
    FileDescriptor descriptor(OpenForReading(path));
    if (!descriptor.isOpen()) {
        // These errors count as no file at all; others, such as EACCES, throw, so the caller can
        // tell an absent file from an unreadable one.
        if (errno == ENOENT || errno == ELOOP || errno == EISDIR || errno == ENODEV) return std::nullopt;
        throw RecoveryError(FileFailure(path, errno));
    }
    LARGE_INTEGER size{};
    // GetFileSizeEx reports failure through its return value and the Windows last error, not
    // errno, hence LastErrno here.
    if (!GetFileSizeEx(reinterpret_cast<HANDLE>(HandleOf(descriptor.get())), &size))
        throw RecoveryError(FileFailure(path, LastErrno()));
    return InputFile(path, std::move(descriptor), static_cast<uint64_t>(size.QuadPart));
}

size_t InputFile::readAt(uint64_t offset, uint8_t* data, size_t count) const {
    const int64_t got = ReadAt(descriptor_.get(), data, count, static_cast<int64_t>(offset));
    if (got < 0) throw RecoveryError(FileFailure(path_, LastErrno()));
    return static_cast<size_t>(got);
}

}  // namespace quarvel::recovery
