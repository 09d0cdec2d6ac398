#include "files/partial_file.h"

#include <cerrno>
#include <utility>

#include "common/path_text.h"

namespace quarvel {

// Each followed by six characters of the file's own (CreateNewFile).
const char* const kPartialMark = ".quarvel-partial-";
const char* const kDamagedCopyMark = ".quarvel-damaged-";

namespace {

std::string FolderOf(const std::string& path) {
    std::string folder = FolderPart(path, NativePaths());
    return folder.empty() ? std::string(".") : folder;
}

}  // namespace

PartialFile::PartialFile(const std::string& finalPath, mode_t mode, Kind kind) : finalPath_(finalPath) {
    const std::string folder = WithTrailingSeparator(FolderOf(finalPath));
    const char* const mark = kind == Kind::Partial ? kPartialMark : kDamagedCopyMark;
    std::string path;
    int fd = CreateNewFile(folder + "." + FileNamePart(finalPath) + mark, path, mode);
    if (fd < 0 && errno == ENAMETOOLONG)  // a long final name leaves no room for the mark
        fd = CreateNewFile(folder + mark, path, mode);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    temporaryPath_ = path;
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
    // Some file systems report a failed write only when the file is closed.
    if (const int closeError = file_.close(); closeError != 0 && error_ == 0) error_ = closeError;
    return flushed && error() == 0 && !temporaryPath_.empty();
}

bool PartialFile::commit(bool replace) {
    if (temporaryPath_.empty() || error() != 0) return false;
    file_.close();
    const int error = replace ? RenameOver(temporaryPath_, finalPath_) : RenameIfFree(temporaryPath_, finalPath_);
    if (error != 0) {
        error_ = error;
        return false;
    }
    temporaryPath_.clear();
    return true;
}

void PartialFile::discard() {
    file_.close();
    if (temporaryPath_.empty()) return;
    RemoveFile(temporaryPath_);
    temporaryPath_.clear();
}

void PartialFile::abandon() {
    if (temporaryPath_.empty()) {
        file_.close();
        return;
    }
    AbandonFile(file_, std::exchange(temporaryPath_, std::string()));
}

void PartialFile::withdraw() {
    if (temporaryPath_.empty()) RemoveFile(finalPath_);
}

std::string PartialFile::adopt(const std::string& from) {
    if (temporaryPath_.empty()) return {};
    file_.close();
    if (const int error = RenameOver(from, temporaryPath_); error != 0) {
        error_ = error;
        return {};
    }
    return std::exchange(temporaryPath_, std::string());
}

}  // namespace quarvel
