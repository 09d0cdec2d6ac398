#include "dicer/partial_file.h"

#include <cerrno>
#include <random>
#include <utility>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "common/path_text.h"
#include "common/wide_path.h"
#include "common/windows_file.h"

namespace quarvel {

namespace {

constexpr const char* kPartialMark = ".quarvel-partial-";

std::string FolderOf(const std::string& path) {
    std::string folder = FolderPart(path, NativePaths());
    return folder.empty() ? std::string(".") : folder;
}

// Six characters that make the name unlikely to be taken; a taken one is tried again.
std::string RandomSuffix(std::mt19937_64& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i) suffix += kLetters[random() % (sizeof kLetters - 1)];
    return suffix;
}

// Creates a new file (never one that exists, never through a link) under prefix + a random
// suffix; the name it got is left in path. Others may read it, nobody else writes it.
int CreateNew(const std::string& prefix, std::string& path) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = prefix + RandomSuffix(random);
        const int fd = OpenWindowsFile(path, {GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW}, _O_WRONLY);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

PartialFile::PartialFile(const std::string& finalPath, mode_t mode) : finalPath_(finalPath) {
    const std::string folder = WithTrailingSeparator(FolderOf(finalPath));
    std::string path;
    int fd = CreateNew(folder + "." + FileNamePart(finalPath) + kPartialMark, path);
    if (fd < 0 && errno == ENAMETOOLONG) fd = CreateNew(folder + kPartialMark, path);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    temporaryPath_ = path;
    // Windows knows only one permission bit: read-only, given after the last write.
    (void)mode;
    file_ = DiskFile(fd);
}

PartialFile::PartialFile(PartialFile&& other) noexcept
    : finalPath_(std::move(other.finalPath_)),
      temporaryPath_(std::exchange(other.temporaryPath_, std::string())),
      file_(std::move(other.file_)),
      error_(other.error_) {}

PartialFile& PartialFile::operator=(PartialFile&& other) noexcept {
    if (this != &other) {
        discard();
        finalPath_ = std::move(other.finalPath_);
        temporaryPath_ = std::exchange(other.temporaryPath_, std::string());
        file_ = std::move(other.file_);
        error_ = other.error_;
    }
    return *this;
}

PartialFile::~PartialFile() { discard(); }

bool PartialFile::finishWriting(bool sync) {
    const bool flushed = !file_.valid() || !sync || file_.flush();
    const int fd = file_.release();
    if (fd >= 0 && ::_close(fd) != 0 && error_ == 0) error_ = errno;
    return flushed && error() == 0 && !temporaryPath_.empty();
}

bool PartialFile::commit(bool replace) {
    if (temporaryPath_.empty() || error() != 0) return false;
    file_.close();
    // Without the replace flag the move fails when the final name is taken; with it, the old
    // file is replaced in one step. Write-through: the new name is on the device on return.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(WidePath(temporaryPath_).c_str(), WidePath(finalPath_).c_str(), flags)) {
        error_ = LastErrno();
        return false;
    }
    temporaryPath_.clear();
    return true;
}

void PartialFile::discard() {
    file_.close();
    if (temporaryPath_.empty()) return;
    DeleteFileW(WidePath(temporaryPath_).c_str());
    temporaryPath_.clear();
}

// A removed file's blocks are freed without waiting here: nothing is left to close later.
void PartialFile::abandon() { discard(); }

void WaitForBackgroundClosesForTesting() {}

void PartialFile::withdraw() {
    if (temporaryPath_.empty()) DeleteFileW(WidePath(finalPath_).c_str());
}

std::string PartialFile::adopt(const std::string& from) {
    if (temporaryPath_.empty()) return {};
    file_.close();
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (!MoveFileExW(WidePath(from).c_str(), WidePath(temporaryPath_).c_str(), flags)) {
        error_ = LastErrno();
        return {};
    }
    return std::exchange(temporaryPath_, std::string());
}

void RemoveFile(const std::string& path) { DeleteFileW(WidePath(path).c_str()); }

int RenameIfFree(const std::string& from, const std::string& to) {
    if (MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
    return LastErrno();
}

// A commit moves with write-through, which already puts the folder's entry on the device.
int SyncFolder(const std::string&) { return 0; }

mode_t NewFileMode() { return 0666; }

}  // namespace quarvel
