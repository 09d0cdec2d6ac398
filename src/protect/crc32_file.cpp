#include "protect/crc32_file.h"

#include <cerrno>
#include <limits>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "common/file_descriptor.h"
#include "common/read_ahead.h"
#include "common/read_only_open.h"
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
        : fd_(OpenForReading(name)),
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

// Up to size bytes, fewer only at the end of the file.
size_t ReadFull(ReadOnlyFile& file, uint8_t* buffer, size_t size) {
    size_t done = 0;
    for (size_t got; done < size && (got = file.read(buffer + done, size - done)) > 0;) done += got;
    return done;
}

// Feeds the file from its current position to its end into crc; gives the number of bytes read.
// The next blocks are read on a thread of their own while this one is hashed.
uint32_t FeedRest(ReadOnlyFile& file, Crc32& crc) {
    const size_t ringBytes = ReadAhead::RingBytes(kBlockSize);
    const auto ring = std::make_unique_for_overwrite<uint8_t[]>(ringBytes);
    ReadAhead ahead(std::numeric_limits<uint64_t>::max(), kBlockSize, [&file](uint8_t* data, size_t count) {
        return static_cast<int64_t>(ReadFull(file, data, count));
    }, std::span(ring.get(), ringBytes));
    uint32_t count = 0;  // wraps like the signed 32-bit count it is reported as
    for (ReadAhead::Chunk chunk; ahead.next(chunk);) {
        crc.update(chunk.data, static_cast<size_t>(chunk.got));
        count += static_cast<uint32_t>(chunk.got);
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
