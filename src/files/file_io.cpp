#include "files/file_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <sys/stat.h>

#include "common/job_cancel.h"
#include "files/file_transfer.h"

namespace quarvel {

namespace {

// A countdown to the read or write that fails, and the error it fails with. Reads happen on a
// reading thread while the job's thread writes: the seams are atomic.
struct Fault {
    std::atomic<int> countdown{0};
    std::atomic<int> error{0};

    // True, with errno set, when this transfer is the one that fails.
    bool due() {
        int left = countdown.load();
        while (left > 0 && !countdown.compare_exchange_weak(left, left - 1)) {
        }
        if (left != 1) return false;
        errno = error.load();
        return true;
    }
    void set(int nth, int failure) {
        error = failure;
        countdown = nth;
    }
};

Fault gReadFault;
Fault gWriteFault;
std::atomic<ReadWatch> gReadWatch{nullptr};
std::atomic<uint64_t> gReadPace{0};
std::atomic<uint64_t> gWritePace{0};

// Holds the caller as long as count bytes take at bytesPerSecond, counted from start.
void Pace(std::chrono::steady_clock::time_point start, size_t count, const std::atomic<uint64_t>& pace) {
    const uint64_t bytesPerSecond = pace.load(std::memory_order_relaxed);
    if (bytesPerSecond == 0 || count == 0) return;
    const auto takes = std::chrono::nanoseconds(static_cast<int64_t>(count * 1e9 / static_cast<double>(bytesPerSecond)));
    std::this_thread::sleep_until(start + takes);
}

int64_t Advanced(int64_t position, size_t done) {
    return position == kFilePosition ? kFilePosition : position + static_cast<int64_t>(done);
}

}  // namespace

int64_t ReadAt(int descriptor, void* data, size_t count, int64_t position) {
    if (const ReadWatch watch = gReadWatch.load(std::memory_order_relaxed)) watch(descriptor, count);
    if (gReadFault.due()) return -1;
    const auto start = std::chrono::steady_clock::now();
    auto* bytes = static_cast<uint8_t*>(data);
    size_t done = 0;
    while (done < count) {
        const int64_t got = ReadOnce(descriptor, bytes + done, count - done, Advanced(position, done));
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    Pace(start, done, gReadPace);
    return static_cast<int64_t>(done);
}

int64_t ReadStream(int descriptor, void* data, size_t count) {
    // Long enough to cost nothing while bytes flow, short enough that Ctrl-C is felt at once.
    constexpr int kCancelLookMilliseconds = 100;
    if (const ReadWatch watch = gReadWatch.load(std::memory_order_relaxed)) watch(descriptor, count);
    if (gReadFault.due()) return -1;
    const auto start = std::chrono::steady_clock::now();
    auto* bytes = static_cast<uint8_t*>(data);
    size_t done = 0;
    while (done < count) {
        if (JobCancelRequested()) {
            errno = EINTR;
            return -1;
        }
        if (!WaitForInput(descriptor, kCancelLookMilliseconds)) continue;
        const int64_t got = ReadOnce(descriptor, bytes + done, count - done, kFilePosition);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    Pace(start, done, gReadPace);
    return static_cast<int64_t>(done);
}

bool WriteAt(int descriptor, const void* data, size_t count, int64_t position) {
    if (gWriteFault.due()) return false;
    const auto start = std::chrono::steady_clock::now();
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < count) {
        const int64_t put = WriteOnce(descriptor, bytes + done, count - done, Advanced(position, done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    Pace(start, done, gWritePace);
    return true;
}

int64_t RegularFileSize(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return -1;
    if (!S_ISREG(status.st_mode)) {
        errno = 0;
        return -1;
    }
    return static_cast<int64_t>(status.st_size);
}

void FailReadForTesting(int nth, int error) { gReadFault.set(nth, error); }

void FailWriteForTesting(int nth, int error) { gWriteFault.set(nth, error); }

void WatchReadsForTesting(ReadWatch watch) { gReadWatch = watch; }

void PaceForBenchmarks(uint64_t readBytesPerSecond, uint64_t writeBytesPerSecond) {
    gReadPace = readBytesPerSecond;
    gWritePace = writeBytesPerSecond;
}

}  // namespace quarvel
