/*
 * Wraps a descriptor so that failures come back as return values while the first reason stays in
 * the DiskFile. OpenDiskFile looks at the entry, refuses what is not a regular file, and only then
 * opens it. ReadBlock and WriteBlock pass data through a TransferBlock, whose filled count limits
 * what may be written. The flush counters are globals shared by every DiskFile and are not locked.
 */
#include "files/disk_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "files/disk_open.h"

namespace quarvel {

namespace {

// The flush seam: a countdown to the flush that fails, and the error it fails with.
int gFlushesUntilFault = 0;
int gFlushFault = 0;
int gFlushCount = 0;

// The first test stops the countdown at 0, so the fault fires once. Set to 2, the first flush
// leaves 1 and goes on, the second reaches 0 and fails, and later ones go on.
bool FaultDue(int& countdown) { return countdown > 0 && --countdown == 0; }

}  // namespace

std::string FileErrorText(int error) {
    switch (error) {
        case 0: return "No error";
        case kErrorIsLink: return "Is a symbolic link";
        case kErrorNotRegular: return "Is not a regular file";
        default: return std::strerror(error);
    }
}

int DiskFile::close() { return fd_.close(); }

void DiskFile::fail(int error) {
    // An error already held, even one from the open, is never replaced, so the caller sees the
    // cause and not what followed from it.
    if (error_ == 0) error_ = error;
}

int64_t DiskFile::size() const {
    return fd_.isOpen() ? RegularFileSize(fd_.get()) : -1;
}

bool DiskFile::seek(int64_t offset) {
    if (!fd_.isOpen()) return false;
    if (lseek(fd_.get(), static_cast<off_t>(offset), SEEK_SET) >= 0) return true;
    fail(errno);
    return false;
}

int64_t DiskFile::read(void* data, size_t count) {
    if (!fd_.isOpen()) return -1;
    const int64_t got = ReadAt(fd_.get(), data, count, kFilePosition);
    if (got < 0) fail(errno);
    return got;
}

int64_t DiskFile::write(const void* data, size_t count) {
    if (!fd_.isOpen()) return -1;
    if (WriteAt(fd_.get(), data, count, kFilePosition)) return static_cast<int64_t>(count);
    fail(errno);
    return -1;
}

bool DiskFile::flush() {
    if (!fd_.isOpen()) return false;
    // Counted before the fault test, so a flush made to fail counts too; one on an invalid file
    // does not.
    ++gFlushCount;
    if (FaultDue(gFlushesUntilFault)) {
        fail(gFlushFault);
        return false;
    }
    if (const int error = SyncFileData(fd_.get()); error != 0) {
        fail(error);
        return false;
    }
    return true;
}

void DiskFile::startWriteback() {
    if (fd_.isOpen()) StartFileWriteback(fd_.get());
}

DiskFile OpenDiskFile(const std::string& name, OpenMode mode) {
    // What stands there is looked at first, so that a device or a FIFO is never opened at all.
    const Entry before = LookAt(name);
    if (const int refusal = before.refusal(); refusal != 0) return DiskFile(-1, refusal);
    // A missing entry passes refusal(), because OpenCreate is allowed to make it.
    if (before.kind == EntryKind::Missing && mode != OpenMode::OpenCreate) return DiskFile(-1, ENOENT);
    int error = 0;
    const int fd = OpenRegularFile(name, mode, error);
    if (fd >= 0) return DiskFile(fd);
    // The entry may have changed since LookAt, so the open can still meet a link or a device. Its
    // codes are mapped to the same ones refusal() gives, and FileErrorText words both alike.
    return DiskFile(-1, error == ELOOP ? kErrorIsLink : error == ENODEV ? kErrorNotRegular : error);
}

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

void FailFlushForTesting(int nth, int error) {
    gFlushesUntilFault = nth;
    gFlushFault = error;
}

int FlushCountForTesting() { return gFlushCount; }

void TransferBlock::reserve(size_t count) {
    // The block only grows, and growing drops its contents: after 4096 bytes, a request for 1024
    // reuses the same memory.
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
    // A failed read leaves the block empty but still returns -1, so a following WriteBlock has
    // nothing to write.
    block.setFilled(got > 0 ? static_cast<size_t>(got) : 0);
    return static_cast<int32_t>(got);
}

int32_t WriteBlock(DiskFile& file, TransferBlock& block, int32_t count) {
    // With 40 bytes filled and a count of 100, 40 are written.
    size_t wanted = count > 0 ? std::min(static_cast<size_t>(count), block.filled()) : 0;
    // Emptied before the write, so the same bytes cannot go out twice even if it fails; the memory
    // itself stays for the write below.
    block.setFilled(0);
    if (wanted == 0) return file.valid() ? 0 : -1;
    int64_t put = file.write(block.data(), wanted);
    return static_cast<int32_t>(put);
}

bool FileExists(const std::string& name) { return LookAt(name).kind == EntryKind::Regular; }

int64_t FileSizeOf(const std::string& name) { return OpenDiskFile(name, OpenMode::OpenRead).size(); }

}  // namespace quarvel
