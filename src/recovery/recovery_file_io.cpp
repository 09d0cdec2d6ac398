#include "recovery/recovery_file_io.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/read_only_open.h"

namespace quarvel::recovery {

std::string FileFailure(const std::string& path, int error) {
    return "\"" + path + "\": " + std::strerror(error);
}

std::optional<InputFile> InputFile::Open(const std::string& path) {
    FileDescriptor descriptor(OpenForReading(path));
    if (!descriptor.isOpen()) {
        if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) return std::nullopt;
        throw RecoveryError(FileFailure(path, errno));
    }
    struct stat status {};
    if (fstat(descriptor.get(), &status) != 0) throw RecoveryError(FileFailure(path, errno));
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return InputFile(path, std::move(descriptor), static_cast<uint64_t>(status.st_size));
}

size_t InputFile::readAt(uint64_t offset, uint8_t* data, size_t count) const {
    size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor_.get(), data + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got < 0) throw RecoveryError(FileFailure(path_, errno));
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

namespace {

// A name no other job of ours uses at the same time; O_EXCL turns away anything already there.
std::string TemporaryName(const std::string& finalPath) {
    static std::atomic<unsigned> counter{0};
    return finalPath + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

OutputFile::OutputFile(std::string finalPath) : finalPath_(std::move(finalPath)), tempPath_(TemporaryName(finalPath_)) {
    descriptor_ = FileDescriptor(
        ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!descriptor_.isOpen()) throw RecoveryError(FileFailure(tempPath_, errno));
}

OutputFile::~OutputFile() {
    if (committed_) return;
    descriptor_.reset();
    ::unlink(tempPath_.c_str());
}

void OutputFile::write(const uint8_t* data, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(descriptor_.get(), data + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw RecoveryError(FileFailure(finalPath_, put < 0 ? errno : ENOSPC));
        done += static_cast<size_t>(put);
    }
}

void OutputFile::flushAndClose() {
    if (::fsync(descriptor_.get()) != 0) throw RecoveryError(FileFailure(finalPath_, errno));
    descriptor_.reset();  // after fsync, the data is on the disk; close has nothing left to report
}

void OutputFile::commit() {
    flushAndClose();
    if (std::rename(tempPath_.c_str(), finalPath_.c_str()) != 0) throw RecoveryError(FileFailure(finalPath_, errno));
    committed_ = true;
}

bool OutputFile::commitIfAbsent() {
    flushAndClose();
    if (!RenameIfAbsent(tempPath_, finalPath_)) return false;
    committed_ = true;
    return true;
}

void RemoveWrittenFile(const std::string& path) { unlink(path.c_str()); }

bool RenameIfAbsent(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    throw RecoveryError(FileFailure(to, errno));
}

}  // namespace quarvel::recovery
