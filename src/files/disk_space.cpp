/*
 * Reports the free space of a volume and picks the temporary folder, from TMPDIR or else /tmp.
 */
#include "files/disk_space.h"

#include <cstdlib>
#include <string>

#include <sys/statvfs.h>

#include "common/path_text.h"

namespace quarvel {

int64_t FreeSpace(const std::string& path) {
    struct statvfs volume {};
    if (path.empty() || statvfs(path.c_str(), &volume) != 0) return -1;
    if (volume.f_flag & ST_RDONLY) return 0;  // as a write-protected medium reports itself
    // f_bavail leaves out blocks reserved for the superuser and counts in units of f_frsize: 1000
    // blocks of 4096 bytes give 4096000.
    return static_cast<int64_t>(volume.f_bavail) * static_cast<int64_t>(volume.f_frsize);
}

std::string GetTempFolder() {
    const char* fromEnvironment = std::getenv("TMPDIR");
    std::string folder = TrimControl(fromEnvironment != nullptr ? fromEnvironment : "");
    if (folder.empty() || folder.size() > 260) folder = "/tmp";
    return WithTrailingSeparator(folder);
}

}  // namespace quarvel
