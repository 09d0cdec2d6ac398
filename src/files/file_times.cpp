#include "files/file_times.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace quarvel {

void CopyFileTimes(const std::string& fromFile, const std::string& toFile, SavedFileTimes& saved) {
    if (!fromFile.empty()) {
        struct stat status {};
        if (lstat(fromFile.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            saved.lastAccess = status.st_atim;
            saved.lastWrite = status.st_mtim;
        }
    }
    if (!toFile.empty()) {
        const timespec times[2] = {saved.lastAccess, saved.lastWrite};
        utimensat(AT_FDCWD, toFile.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
}

void PutFileTimes(int descriptor, const SavedFileTimes& saved) {
    const timespec times[2] = {saved.lastAccess, saved.lastWrite};
    futimens(descriptor, times);
}

}  // namespace quarvel
