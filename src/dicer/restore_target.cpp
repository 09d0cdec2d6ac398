#include "dicer/restore_target.h"

#include <cstdio>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/path_text.h"

namespace quarvel {

namespace {

// A unique hidden name in the target folder, so that the rename at the end stays on one volume.
DiskFile CreateTemporaryBeside(const std::string& path, std::string& temporaryPath) {
    const PathRules rules = NativePaths();
    std::string pattern = FolderPart(path, rules);
    if (!pattern.empty()) pattern = WithTrailingSeparator(pattern, rules);
    pattern += "." + FileNamePart(path, rules) + ".quarvel-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return DiskFile();
    temporaryPath = name.data();
    // The replacement keeps the permissions of the file it replaces.
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) fchmod(fd, existing.st_mode & 07777);
    return DiskFile(fd);
}

}  // namespace

RestoreTarget::RestoreTarget(const std::string& restoredPath, bool replacing)
    : restoredPath_(restoredPath), replacing_(replacing) {
    file_ = replacing ? CreateTemporaryBeside(restoredPath, temporaryPath_)
                      : OpenDiskFile(restoredPath, OpenMode::OpenCreate);
}

RestoreTarget::~RestoreTarget() {
    file_.close();
    removeTemporary();
}

bool RestoreTarget::finish(bool whole) {
    if (!replacing_) {
        file_.close();
        return true;  // a new file keeps what was written, whole or not
    }
    if (whole && commitTemporary()) return true;
    file_.close();
    removeTemporary();
    return false;
}

// On the disk before it takes the name, so that a crash cannot leave an empty file in its place.
bool RestoreTarget::commitTemporary() {
    if (!file_.valid() || fsync(file_.descriptor()) != 0) return false;
    file_.close();
    if (std::rename(temporaryPath_.c_str(), restoredPath_.c_str()) != 0) return false;
    temporaryPath_.clear();
    return true;
}

void RestoreTarget::removeTemporary() {
    if (temporaryPath_.empty()) return;
    unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

}  // namespace quarvel
