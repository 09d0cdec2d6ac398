#pragma once
#include <cerrno>
#include <utility>

#include <unistd.h>

namespace quarvel {

// Owns one open file descriptor and closes it when it goes away (which also drops its locks).
// The one owner of descriptors: every file the core and the command line open is held here.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    void reset() { close(); }
    // Closes the descriptor now, so that a failing close can be told: 0, or the reason (errno).
    // Nothing is owned afterwards, whatever the close gave.
    int close() {
        if (descriptor_ < 0) return 0;
        return ::close(std::exchange(descriptor_, -1)) == 0 ? 0 : errno;
    }
    // Hands the descriptor over to the caller, who closes it; nothing is owned afterwards.
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_ = -1;
};

}  // namespace quarvel
