#include "files/file_stamps.h"

namespace quarvel {

namespace {

bool SameEntry(const Entry& a, const Entry& b) {
    return a.kind == b.kind && a.error == b.error && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified;
}

}  // namespace

FileStamps FileStamps::Of(const std::vector<std::string>& paths) {
    FileStamps stamps;
    stamps.paths_ = paths;
    stamps.entries_.reserve(paths.size());
    for (const std::string& path : paths) stamps.entries_.push_back(LookAt(path));
    return stamps;
}

bool FileStamps::unchanged() const { return *this == Of(paths_); }

bool FileStamps::operator==(const FileStamps& other) const {
    if (paths_ != other.paths_ || entries_.size() != other.entries_.size()) return false;
    for (size_t k = 0; k < entries_.size(); ++k)
        if (!SameEntry(entries_[k], other.entries_[k])) return false;
    return true;
}

}  // namespace quarvel
