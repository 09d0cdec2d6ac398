#include "recovery/recovery_file_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "common/read_only_open.h"
#include "common/wide_path.h"
#include "common/windows_file.h"
#include "protect/positioned_io.h"

namespace quarvel::recovery {

std::string FileFailure(const std::string& path, int error) { return "\"" + path + "\": " + std::strerror(error); }

std::optional<InputFile> InputFile::Open(const std::string& path) {
    FileDescriptor descriptor(OpenForReading(path));
    if (!descriptor.isOpen()) {
        if (errno == ENOENT || errno == ELOOP || errno == EISDIR || errno == ENODEV) return std::nullopt;
        throw RecoveryError(FileFailure(path, errno));
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(reinterpret_cast<HANDLE>(HandleOf(descriptor.get())), &size))
        throw RecoveryError(FileFailure(path, LastErrno()));
    return InputFile(path, std::move(descriptor), static_cast<uint64_t>(size.QuadPart));
}

size_t InputFile::readAt(uint64_t offset, uint8_t* data, size_t count) const {
    const int64_t got = ReadAt(descriptor_.get(), data, count, static_cast<int64_t>(offset));
    if (got < 0) throw RecoveryError(FileFailure(path_, LastErrno()));
    return static_cast<size_t>(got);
}

namespace {

// A name no other job of ours uses at the same time; CREATE_NEW turns away anything already there.
std::string TemporaryName(const std::string& finalPath) {
    static std::atomic<unsigned> counter{0};
    return finalPath + ".partial-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++);
}

bool Move(const std::string& from, const std::string& to, DWORD flags) {
    return MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), flags | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

OutputFile::OutputFile(std::string finalPath) : finalPath_(std::move(finalPath)), tempPath_(TemporaryName(finalPath_)) {
    descriptor_ = FileDescriptor(OpenWindowsFile(tempPath_, {GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW}, _O_WRONLY));
    if (!descriptor_.isOpen()) throw RecoveryError(FileFailure(tempPath_, errno));
}

OutputFile::~OutputFile() {
    if (committed_) return;
    descriptor_.reset();
    DeleteFileW(WidePath(tempPath_).c_str());
}

void OutputFile::write(const uint8_t* data, size_t count) {
    size_t done = 0;
    while (done < count) {
        const int put = ::_write(descriptor_.get(), data + done, static_cast<unsigned>(std::min<size_t>(count - done, 1u << 30)));
        if (put <= 0) throw RecoveryError(FileFailure(finalPath_, put < 0 ? errno : ENOSPC));
        done += static_cast<size_t>(put);
    }
}

void OutputFile::flushAndClose() {
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(HandleOf(descriptor_.get()))))
        throw RecoveryError(FileFailure(finalPath_, LastErrno()));
    descriptor_.reset();
}

void OutputFile::commit() {
    flushAndClose();
    if (!Move(tempPath_, finalPath_, MOVEFILE_REPLACE_EXISTING)) throw RecoveryError(FileFailure(finalPath_, LastErrno()));
    committed_ = true;
}

bool OutputFile::commitIfAbsent() {
    flushAndClose();
    if (!RenameIfAbsent(tempPath_, finalPath_)) return false;
    committed_ = true;
    return true;
}

void RemoveWrittenFile(const std::string& path) { DeleteFileW(WidePath(path).c_str()); }

bool RenameIfAbsent(const std::string& from, const std::string& to) {
    if (Move(from, to, 0)) return true;
    const int error = LastErrno();
    if (error == EEXIST) return false;
    throw RecoveryError(FileFailure(to, error));
}

}  // namespace quarvel::recovery
