#include "format/crc32_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "files/file_descriptor.h"
#include "files/file_io.h"
#include "common/memory.h"
#include "common/read_ahead.h"
#include "files/disk_open.h"
#include "format/crc32.h"

namespace quarvel {
namespace {

// Large enough to keep the system calls few, small enough to stay in the second-level cache.
constexpr size_t kBlockSize = size_t{512} << 10;
// From this many bytes on, the two halves are read and hashed on two threads: copying the bytes
// out of the page cache costs several times the hashing, and one core copies only so fast.
constexpr uint64_t kSplitFrom = uint64_t{8} << 20;

[[noreturn]] void ThrowIoError(int error, const char* what) {
    throw std::system_error(error, std::system_category(), what);
}

// Feeds the file (or stream) from its current position to its end into crc, less the first skip
// bytes; gives the number of bytes fed. The next blocks are read on a thread of their own while
// this one is hashed.
uint64_t FeedRest(int descriptor, Crc32& crc, bool stream = false, uint64_t skip = 0) {
    const size_t ringBytes = ReadAhead::RingBytes(kBlockSize);
    const TransferMemory ring(ringBytes);
    ReadAhead ahead(std::numeric_limits<uint64_t>::max(), kBlockSize, [descriptor, stream](uint8_t* data, size_t count) {
        const int64_t got = stream ? ReadStream(descriptor, data, count) : ReadAt(descriptor, data, count, kFilePosition);
        if (got < 0) ThrowIoError(errno, "cannot read the file");
        return got;
    }, std::span(ring.data(), ringBytes));
    uint64_t count = 0;
    for (ReadAhead::Chunk chunk; ahead.next(chunk);) {
        const auto got = static_cast<uint64_t>(chunk.got);
        const uint64_t skipped = std::min(skip, got);
        skip -= skipped;
        crc.update(chunk.data + skipped, static_cast<size_t>(got - skipped));
        count += got - skipped;
    }
    return count;
}

// Feeds the bytes from `from` up to `to` into the running value, or fewer when the file ends
// first (or stop is set); gives the number fed. The file's own position is not used.
uint64_t FeedRange(int descriptor, int64_t from, int64_t to, uint32_t& running, const std::atomic<bool>& stop) {
    const TransferMemory buffer(kBlockSize);
    int64_t at = from;
    while (at < to && !stop.load(std::memory_order_relaxed)) {
        const auto want = static_cast<size_t>(std::min<int64_t>(to - at, static_cast<int64_t>(kBlockSize)));
        const int64_t got = ReadAt(descriptor, buffer.data(), want, at);
        if (got < 0) ThrowIoError(errno, "cannot read the file");
        if (got == 0) break;
        running = UpdateCrc(running, buffer.data(), static_cast<size_t>(got));
        at += got;
    }
    return static_cast<uint64_t>(at - from);
}

// Joins the second half's thread however the first half ends, telling it to stop early when
// the first half failed.
class HalfThread {
public:
    template <typename Work>
    explicit HalfThread(Work work) : thread_([this, work]() {
        try {
            work(stop_);
        } catch (...) {
            failure_ = std::current_exception();
        }
    }) {}
    ~HalfThread() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    HalfThread(const HalfThread&) = delete;
    HalfThread& operator=(const HalfThread&) = delete;

    // Waits for the work; an exception it threw comes out here.
    void finish() {
        thread_.join();
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    std::atomic<bool> stop_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

// Feeds a regular file of (at the open) size bytes from start to its end into crc: the first
// half here, the second on a thread of its own from a zero value, joined by shifting the first
// half's value past the second's bytes. Bytes beyond the size (the file grew) are fed after.
// Gives the number of bytes fed.
uint64_t FeedInHalves(int descriptor, int64_t start, int64_t size, Crc32& crc) {
    const int64_t middle = start + (size - start) / 2;
    uint32_t second = 0;
    uint64_t secondCount = 0;
    HalfThread half([&, descriptor](const std::atomic<bool>& stop) {
        secondCount = FeedRange(descriptor, middle, size, second, stop);
    });
    const std::atomic<bool> never = false;
    uint32_t running = crc.running();
    const uint64_t firstCount = FeedRange(descriptor, start, middle, running, never);
    half.finish();
    if (firstCount < static_cast<uint64_t>(middle - start)) {
        crc.resume(running);  // the file shrank while read: it ends within the first half
        return firstCount;
    }
    running = CombineCrc(running, second, secondCount);
    uint64_t count = firstCount + secondCount;
    if (secondCount == static_cast<uint64_t>(size - middle))
        count += FeedRange(descriptor, size, std::numeric_limits<int64_t>::max(), running, never);
    crc.resume(running);
    return count;
}

}  // namespace

// The file is opened for reading only and no lock is taken, so other openers may read and write
// it; no link is followed at the last step of the name and the open never waits (on a FIFO,
// which then reads as empty).
uint32_t FileCrc(const std::string& name, int64_t startOffset, int64_t& byteCount, uint16_t& openResult) {
    FileDescriptor file(OpenForReading(name));
    if (!file.isOpen()) {
        openResult = static_cast<uint16_t>(errno);
        return 0;  // a file that cannot be opened has no checksum
    }
    Crc32 crc;
    openResult = 0;
    const int64_t start = std::max<int64_t>(startOffset, 0);
    const int64_t size = RegularFileSize(file.get());
    uint64_t count = 0;
    if (size - start >= static_cast<int64_t>(kSplitFrom)) {
        count = FeedInHalves(file.get(), start, size, crc);
    } else {
        if (start > 0 && ::lseek(file.get(), static_cast<off_t>(start), SEEK_SET) < 0)
            ThrowIoError(errno, "cannot position the file");
        count = FeedRest(file.get(), crc);
    }
    if (const int error = file.close(); error != 0) ThrowIoError(error, "cannot close the file");
    byteCount = static_cast<int64_t>(count);
    return crc.value();
}

uint32_t StreamCrc(int descriptor, int64_t startOffset, int64_t& byteCount) {
    Crc32 crc;
    byteCount = static_cast<int64_t>(FeedRest(descriptor, crc, true, static_cast<uint64_t>(std::max<int64_t>(startOffset, 0))));
    return crc.value();
}

uint32_t FileCrc(const std::string& name, int64_t startOffset) {
    int64_t byteCount = 0;
    uint16_t openResult = 0;
    return FileCrc(name, startOffset, byteCount, openResult);
}

}  // namespace quarvel
