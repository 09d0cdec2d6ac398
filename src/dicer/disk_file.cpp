/*
 * Does the file reads, writes and flushes on POSIX descriptors, and the block transfers built on
 * them. A seek, read, write or flush that fails on an open file returns -1 or false and records
 * its error in the file; on a closed one it only returns that result. ReadBlock fills a
 * TransferBlock and WriteBlock then empties it. Counters shared by the whole process let a test
 * make a chosen read, write or flush fail, and let a benchmark slow transfers down.
 */
#include "dicer/disk_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "dicer/disk_open.h"

namespace quarvel {

namespace {

// The test seams: a countdown to the write or flush that fails, and the error it fails with.
int gWritesUntilFault = 0;
int gWriteFault = 0;
int gFlushesUntilFault = 0;
int gFlushFault = 0;
int gFlushCount = 0;

// Set to 3, the countdown lets two calls pass, fails the third and then rests at 0, so a fault
// strikes once.
bool FaultDue(int& countdown) { return countdown > 0 && --countdown == 0; }

// Reads happen on a reading thread while the job's thread writes: their seams are atomic.
std::atomic<int> gReadsUntilFault{0};
std::atomic<int> gReadFault{0};
std::atomic<uint64_t> gReadPace{0};
std::atomic<uint64_t> gWritePace{0};

// A failed exchange reloads left, so each call takes its own step of the countdown and just one of
// them sees the 1.
bool ReadFaultDue() {
    int left = gReadsUntilFault.load();
    while (left > 0 && !gReadsUntilFault.compare_exchange_weak(left, left - 1)) {
    }
    return left == 1;
}

// Holds the caller as long as count bytes take at bytesPerSecond, counted from start.
void Pace(std::chrono::steady_clock::time_point start, size_t count, uint64_t bytesPerSecond) {
    if (bytesPerSecond == 0 || count == 0) return;
    const auto takes = std::chrono::nanoseconds(static_cast<int64_t>(count * 1e9 / static_cast<double>(bytesPerSecond)));
    std::this_thread::sleep_until(start + takes);
}

}  // namespace

// The two kError codes are this program's own, so they are answered before strerror is asked.
std::string FileErrorText(int error) {
    switch (error) {
        case 0: return "No error";
        case kErrorIsLink: return "Is a symbolic link";
        case kErrorNotRegular: return "Is not a regular file";
        default: return std::strerror(error);
    }
}

void DiskFile::close() { fd_.reset(); }

void DiskFile::fail(int error) {
    // The first error stays, since later ones are often only its consequences.
    if (error_ == 0) error_ = error;
}

int64_t DiskFile::size() const {
    struct stat status {};
    if (!fd_.isOpen() || fstat(fd_.get(), &status) != 0) return -1;
    return static_cast<int64_t>(status.st_size);
}

bool DiskFile::seek(int64_t offset) {
    if (!fd_.isOpen()) return false;
    if (lseek(fd_.get(), static_cast<off_t>(offset), SEEK_SET) >= 0) return true;
    fail(errno);
    return false;
}

// Loops because one system read may deliver less than asked. A result below count therefore means
// the end of the file, and 0 that nothing was left.
int64_t DiskFile::read(void* data, size_t count) {
    if (!fd_.isOpen()) return -1;
    if (ReadFaultDue()) {
        fail(gReadFault.load());
        return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    auto* bytes = static_cast<uint8_t*>(data);
    size_t done = 0;
    while (done < count) {
        ssize_t got = ::read(fd_.get(), bytes + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            fail(errno);
            return -1;
        }
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    Pace(start, done, gReadPace.load(std::memory_order_relaxed));
    return static_cast<int64_t>(done);
}

int64_t DiskFile::write(const void* data, size_t count) {
    if (!fd_.isOpen()) return -1;
    if (FaultDue(gWritesUntilFault)) {
        fail(gWriteFault);
        return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < count) {
        ssize_t put = ::write(fd_.get(), bytes + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write that takes no bytes sets no errno, so it is reported as a full disk instead
            // of being retried for ever.
            fail(put < 0 ? errno : ENOSPC);
            return -1;
        }
        done += static_cast<size_t>(put);
    }
    Pace(start, done, gWritePace.load(std::memory_order_relaxed));
    return static_cast<int64_t>(done);
}

bool DiskFile::flush() {
    if (!fd_.isOpen()) return false;
    // Counted before the fault check, so a flush made to fail counts too.
    ++gFlushCount;
    if (FaultDue(gFlushesUntilFault)) {
        fail(gFlushFault);
        return false;
    }
    // The error comes back as the return value, not through errno.
    if (const int error = SyncFileData(fd_.get()); error != 0) {
        fail(error);
        return false;
    }
    return true;
}

void DiskFile::startWriteback() {
    if (fd_.isOpen()) StartFileWriteback(fd_.get());
}

// Gives 0 where the kind is no obstacle: a regular file, or nothing there yet.
int Entry::refusal() const {
    switch (kind) {
        case EntryKind::Missing:
        case EntryKind::Regular: return 0;
        case EntryKind::Link: return kErrorIsLink;
        case EntryKind::Folder: return EISDIR;
        case EntryKind::Other: return kErrorNotRegular;
        case EntryKind::Unknown: return error;
    }
    return error;
}

void FailWriteForTesting(int nth, int error) {
    gWritesUntilFault = nth;
    gWriteFault = error;
}

void FailFlushForTesting(int nth, int error) {
    gFlushesUntilFault = nth;
    gFlushFault = error;
}

int FlushCountForTesting() { return gFlushCount; }

void FailReadForTesting(int nth, int error) {
    // The error is stored before the countdown, so a reading thread that finds the fault due also
    // finds its error.
    gReadFault = error;
    gReadsUntilFault = nth;
}

void PaceForBenchmarks(uint64_t readBytesPerSecond, uint64_t writeBytesPerSecond) {
    gReadPace = readBytesPerSecond;
    gWritePace = writeBytesPerSecond;
}

// Grows but never shrinks, and growing drops the old contents.
void TransferBlock::reserve(size_t count) {
    if (count > memory_.size()) {
        memory_ = TransferMemory();  // let go of the old block before asking for the larger one
        memory_ = TransferMemory(count);
    }
    filled_ = 0;
}

int32_t ReadBlock(DiskFile& file, TransferBlock& block, int32_t count) {
    if (count <= 0) {
        block.setFilled(0);
        return 0;
    }
    block.reserve(static_cast<size_t>(count));
    int64_t got = file.read(block.data(), static_cast<size_t>(count));
    // A failed read leaves the block empty, so a WriteBlock after it has nothing to write.
    block.setFilled(got > 0 ? static_cast<size_t>(got) : 0);
    return static_cast<int32_t>(got);
}

int32_t WriteBlock(DiskFile& file, TransferBlock& block, int32_t count) {
    // If 4096 bytes were asked for and the read delivered 1000, only 1000 are written. The amount
    // is taken before the next line empties the block.
    size_t wanted = count > 0 ? std::min(static_cast<size_t>(count), block.filled()) : 0;
    block.setFilled(0);
    // With nothing to write, an invalid file still gives -1.
    if (wanted == 0) return file.valid() ? 0 : -1;
    int64_t put = file.write(block.data(), wanted);
    return static_cast<int32_t>(put);
}

bool FileExists(const std::string& name) { return LookAt(name).kind == EntryKind::Regular; }

int64_t FileSizeOf(const std::string& name) { return OpenDiskFile(name, OpenMode::OpenRead).size(); }

}  // namespace quarvel
