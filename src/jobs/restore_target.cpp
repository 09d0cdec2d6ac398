#include "jobs/restore_target.h"

#include <cerrno>

#include "common/path_text.h"
#include "files/file_io.h"

namespace quarvel {

namespace {

// The permission bits of the file being replaced, else those of any new file. Setuid, setgid
// and sticky stay behind, as with cp when the owner changes: the new content is not the
// program someone once trusted with them, and the new file may well have another owner.
mode_t ModeFor(const std::string& path, bool replacing) {
    const Entry existing = replacing ? LookAt(path) : Entry{};
    if (existing.kind == EntryKind::Regular) return static_cast<mode_t>(existing.permissions & 0777);
    return NewFileMode();
}

}  // namespace

RestoreTarget::RestoreTarget(const std::string& restoredPath, bool replacing)
    : restoredPath_(restoredPath), replacing_(replacing), file_(restoredPath, ModeFor(restoredPath, replacing)) {}

bool RestoreTarget::finish(bool whole, bool sync, const SavedFileTimes& times) {
    if (!whole && replacing_) {
        discard();  // a failed restore costs the user nothing: the old file stays
        return false;
    }
    if (file_.valid()) PutFileTimes(file_.file().descriptor(), times);
    if (!file_.finishWriting(sync) || !file_.commit(replacing_)) {
        discard();
        return false;
    }
    if (sync) {
        const std::string folder = FolderPart(restoredPath_, NativePaths());
        folderError_ = SyncFolder(folder.empty() ? "." : folder);
        if (folderError_ != 0) return false;
    }
    return true;
}

bool RestoreStream::take(const uint8_t* data, size_t length) {
    if (error_ != 0) return false;
    if (WriteAt(descriptor_, data, length, kFilePosition)) return true;
    error_ = errno != 0 ? errno : EIO;
    return false;
}

bool RestoreStream::readerGone() const { return error_ == EPIPE; }

}  // namespace quarvel
