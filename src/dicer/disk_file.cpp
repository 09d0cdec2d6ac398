#include "dicer/disk_file.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

DiskFile::DiskFile(DiskFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DiskFile& DiskFile::operator=(DiskFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DiskFile::~DiskFile() { close(); }

void DiskFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int64_t DiskFile::size() const {
    struct stat status {};
    if (fd_ < 0 || fstat(fd_, &status) != 0) return -1;
    return static_cast<int64_t>(status.st_size);
}

bool DiskFile::seek(int64_t offset) { return fd_ >= 0 && lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0; }

int64_t DiskFile::read(void* data, size_t count) {
    if (fd_ < 0) return -1;
    auto* bytes = static_cast<uint8_t*>(data);
    size_t done = 0;
    while (done < count) {
        ssize_t got = ::read(fd_, bytes + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
}

int64_t DiskFile::write(const void* data, size_t count) {
    if (fd_ < 0) return -1;
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < count) {
        ssize_t put = ::write(fd_, bytes + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return -1;
        done += static_cast<size_t>(put);
    }
    return static_cast<int64_t>(done);
}

DiskFile OpenDiskFile(const std::string& name, OpenMode mode) {
    int flags = O_CLOEXEC;
    switch (mode) {
        case OpenMode::OpenRead: flags |= O_RDONLY; break;
        case OpenMode::OpenWrite: flags |= O_WRONLY; break;
        case OpenMode::OpenCreate: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    }
    int fd = ::open(name.c_str(), flags, 0666);
    if (fd >= 0) {
        struct stat status {};
        // Only regular files take part in a job; a folder or a device is not a file here.
        if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            fd = -1;
        }
    }
    return DiskFile(fd);
}

void TransferBlock::reserve(size_t count) {
    if (count > capacity_) {
        data_.reset();  // let go of the old block before asking for the larger one
        capacity_ = 0;
        data_ = std::make_unique_for_overwrite<uint8_t[]>(count);
        capacity_ = count;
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
    block.setFilled(got > 0 ? static_cast<size_t>(got) : 0);
    return static_cast<int32_t>(got);
}

int32_t WriteBlock(DiskFile& file, TransferBlock& block, int32_t count) {
    size_t wanted = count > 0 ? std::min(static_cast<size_t>(count), block.filled()) : 0;
    block.setFilled(0);
    if (wanted == 0) return file.valid() ? 0 : -1;
    int64_t put = file.write(block.data(), wanted);
    return static_cast<int32_t>(put);
}

bool FileExists(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

int64_t FileSizeOf(const std::string& name) { return OpenDiskFile(name, OpenMode::OpenRead).size(); }

}  // namespace quarvel
