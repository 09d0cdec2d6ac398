#include "files/folder_access.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_descriptor.h"

namespace quarvel {

namespace {

// A named probe for file systems without unnamed files; a taken name is tried again.
FileDescriptor ProbeWithName(const std::string& folder) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = folder + "/.quarvel-probe-" + std::to_string(random() % 1000000000);
        FileDescriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.isOpen()) {
            ::unlink(name.c_str());
            return fd;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace

std::optional<std::string> FolderCreateRefusal(const std::string& folder) {
    const std::string place = folder.empty() ? std::string(".") : folder;
    struct stat info {};
    if (::stat(place.c_str(), &info) != 0) return std::string(std::strerror(errno));
    if (!S_ISDIR(info.st_mode)) return std::string(std::strerror(ENOTDIR));

    FileDescriptor probe;
#ifdef O_TMPFILE
    probe = FileDescriptor(::open(place.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    // Only a file system without unnamed files gets the named probe; a refusal is the answer.
    if (!probe.isOpen() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) probe = ProbeWithName(place);
#else
    probe = ProbeWithName(place);
#endif
    if (!probe.isOpen()) return std::string(std::strerror(errno));
    return std::nullopt;
}

}  // namespace quarvel
