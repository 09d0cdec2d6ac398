/*
 * Opens recovery inputs and reads them by offset, turning system failures into RecoveryError texts
 * that carry the path and the reason. Open sorts a path into usable, absent or failing; readAt
 * then works from the descriptor the InputFile owns.
 */
#include "recovery/recovery_file_io.h"

#include <cerrno>

#include "files/file_io.h"
#include "files/disk_open.h"
#include "files/disk_file.h"

namespace quarvel::recovery {

std::string FileFailure(const std::string& path, int error) {
    return "\"" + path + "\": " + FileErrorText(error);
}

std::optional<InputFile> InputFile::Open(const std::string& path) {
    FileDescriptor descriptor(OpenForReading(path));
    if (!descriptor.isOpen()) {
        // Nothing there, or something that is no file: a link, a folder, a device.
        if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR || errno == EISDIR || errno == ENODEV)
            return std::nullopt;
        throw RecoveryError(FileFailure(path, errno));
    }
    // Taken from the open descriptor, not the path, so the size belongs to the file readAt will
    // read even if the path is replaced meanwhile.
    const int64_t size = RegularFileSize(descriptor.get());
    if (size < 0 && errno != 0) throw RecoveryError(FileFailure(path, errno));
    // Opened, but not a regular file.
    if (size < 0) return std::nullopt;
    return InputFile(path, std::move(descriptor), static_cast<uint64_t>(size));
}

size_t InputFile::readAt(uint64_t offset, uint8_t* data, size_t count) const {
    const int64_t got = ReadAt(descriptor_.get(), data, count, static_cast<int64_t>(offset));
    if (got < 0) throw RecoveryError(FileFailure(path_, errno));
    return static_cast<size_t>(got);
}

}  // namespace quarvel::recovery
