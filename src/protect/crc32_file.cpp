#include "protect/crc32_file.h"

#include <cerrno>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "common/file_descriptor.h"
#include "protect/crc32.h"

namespace quarvel {
namespace {

// Large enough to keep the system calls few, small enough to stay in the second-level cache.
constexpr size_t kBlockSize = size_t{512} << 10;

[[noreturn]] void ThrowIoError(int error, const char* what) {
    throw std::system_error(error, std::system_category(), what);
}

// A file opened for reading only; no lock is taken, so other openers may read and write it.
// No link is followed at the last step of the name and the open never waits (on a FIFO, which
// then reads as empty). It is closed when it goes out of scope, also when an exception leaves.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& name)
        : fd_(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY)),
          openError_(fd_.isOpen() ? 0 : errno) {}

    bool isOpen() const { return fd_.isOpen(); }
    int openError() const { return openError_; }

    void seekTo(int32_t offset) {
        if (::lseek(fd_.get(), offset, SEEK_SET) < 0) ThrowIoError(errno, "cannot position the file");
    }

    // Up to size bytes; 0 at the end of the file.
    size_t read(uint8_t* buffer, size_t size) {
        for (;;) {
            const ssize_t got = ::read(fd_.get(), buffer, size);
            if (got >= 0) return static_cast<size_t>(got);
            if (errno != EINTR) ThrowIoError(errno, "cannot read the file");
        }
    }

    // Closes the file now, so that a failing close is reported.
    void close() {
        const int fd = fd_.release();  // released by close() whatever it returns
        if (::close(fd) != 0) ThrowIoError(errno, "cannot close the file");
    }

private:
    FileDescriptor fd_;
    int openError_;
};

// Feeds the file from its current position to its end into crc; gives the number of bytes read.
uint32_t FeedRest(ReadOnlyFile& file, Crc32& crc) {
    const auto block = std::make_unique<uint8_t[]>(kBlockSize);
    uint32_t count = 0;  // wraps like the signed 32-bit count it is reported as
    for (size_t got; (got = file.read(block.get(), kBlockSize)) > 0;) {
        crc.update(block.get(), got);
        count += static_cast<uint32_t>(got);
    }
    return count;
}

}  // namespace

uint32_t FileCrc(const std::string& name, int32_t startOffset, int32_t& byteCount, uint16_t& openResult) {
    ReadOnlyFile file(name);
    if (!file.isOpen()) {
        openResult = static_cast<uint16_t>(file.openError());
        return 0;  // a file that cannot be opened has no checksum
    }
    Crc32 crc;
    openResult = 0;
    if (startOffset > 0) file.seekTo(startOffset);
    const uint32_t count = FeedRest(file, crc);
    file.close();
    byteCount = static_cast<int32_t>(count);
    return crc.value();
}

uint32_t FileCrc(const std::string& name, int32_t startOffset) {
    int32_t byteCount = 0;
    uint16_t openResult = 0;
    return FileCrc(name, startOffset, byteCount, openResult);
}

}  // namespace quarvel
