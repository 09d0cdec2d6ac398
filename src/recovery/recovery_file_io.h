#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "files/file_descriptor.h"

namespace quarvel::recovery {

// A file that could not be read or written; the text names the file and the system's reason.
class RecoveryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The job was cancelled while recovery data was being made; what was written of it is gone.
class RecoveryCancelled : public std::runtime_error {
public:
    RecoveryCancelled() : std::runtime_error("cancelled") {}
};

// An existing regular file, opened for reading without following a link and without blocking.
class InputFile {
public:
    // nullopt when nothing (or no regular file) lies at path; throws RecoveryError when a
    // regular file is there but cannot be opened.
    static std::optional<InputFile> Open(const std::string& path);

    const std::string& path() const { return path_; }
    uint64_t size() const { return size_; }
    // Up to count bytes from offset; fewer only at the end of the file. Throws on a read error.
    size_t readAt(uint64_t offset, uint8_t* data, size_t count) const;

private:
    InputFile(std::string path, FileDescriptor descriptor, uint64_t size)
        : path_(std::move(path)), descriptor_(std::move(descriptor)), size_(size) {}
    std::string path_;
    FileDescriptor descriptor_;
    uint64_t size_ = 0;
};

// The system's reason for errno (FileErrorText), after the file's name: "\"NAME\": reason".
std::string FileFailure(const std::string& path, int error);

}  // namespace quarvel::recovery
