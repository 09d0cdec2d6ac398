#include "protect/crc32.h"

#include <cerrno>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "common/read_only_open.h"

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
        : fd_(OpenForReading(name)),
          openError_(fd_ < 0 ? errno : 0) {}
    ~ReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int openError() const { return openError_; }

    void seekTo(int32_t offset) {
        if (::lseek(fd_, offset, SEEK_SET) < 0) ThrowIoError(errno, "cannot position the file");
    }

    // Up to size bytes; 0 at the end of the file.
    size_t read(uint8_t* buffer, size_t size) {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, size);
            if (got >= 0) return static_cast<size_t>(got);
            if (errno != EINTR) ThrowIoError(errno, "cannot read the file");
        }
    }

    void close() {
        const int fd = fd_;
        fd_ = -1;  // released by close() whatever it returns
        if (::close(fd) != 0) ThrowIoError(errno, "cannot close the file");
    }

private:
    int fd_;
    int openError_;
};

// Feeds the file from its current position to its end into crc; gives the number of bytes read.
uint32_t FeedRest(ReadOnlyFile& file, uint32_t& crc) {
    const auto block = std::make_unique<uint8_t[]>(kBlockSize);
    uint32_t count = 0;  // wraps like the signed 32-bit count it is reported as
    for (size_t got; (got = file.read(block.get(), kBlockSize)) > 0;) {
        crc = UpdateCrc(crc, block.get(), got);
        count += static_cast<uint32_t>(got);
    }
    return count;
}

}  // namespace

uint32_t FileCrc(const std::string& name, int32_t startOffset, int32_t& byteCount, uint16_t& openResult) {
    uint32_t crc = 0xFFFFFFFFu;
    ReadOnlyFile file(name);
    if (!file.isOpen()) {
        openResult = static_cast<uint16_t>(file.openError());
        return ~crc;  // 0: a file that cannot be opened has no checksum
    }
    openResult = 0;
    if (startOffset > 0) file.seekTo(startOffset);
    const uint32_t count = FeedRest(file, crc);
    file.close();
    byteCount = static_cast<int32_t>(count);
    return ~crc;
}

uint32_t FileCrc(const std::string& name, int32_t startOffset) {
    int32_t byteCount = 0;
    uint16_t openResult = 0;
    return FileCrc(name, startOffset, byteCount, openResult);
}

}  // namespace quarvel
