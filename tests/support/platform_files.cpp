/*
 * Gives tests file times, links, FIFOs and a second opener of a file through POSIX calls. The
 * opener may hold a lock, and owns its descriptor from construction to destruction.
 */
#include "support/platform_files.h"

#include <cstdint>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::testing {

namespace {
struct stat StatusOf(const std::string& path) {
    // Zeroed first, so a path that stat cannot read yields zero times.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}
}  // namespace

timespec ModificationTimeOf(const std::string& path) { return StatusOf(path).st_mtim; }
timespec AccessTimeOf(const std::string& path) { return StatusOf(path).st_atim; }
timespec CreationTimeOf(const std::string&) { return {}; }

void SetTimesOf(const std::string& path, timespec access, timespec modified) {
    const timespec times[2] = {access, modified};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

bool RunningAsSuperuser() { return ::geteuid() == 0; }
bool RunningUnderWine() { return false; }
bool TryMakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

bool MakeLink(const std::string& target, const std::string& path) {
    // With an error code, a failed link returns false instead of throwing.
    std::error_code error;
    std::filesystem::create_symlink(target, path, error);
    return !error;
}

// LOCK_NB makes a lock held elsewhere fail at once rather than wait; the handle then becomes -1,
// as after a failed open, and isOpen tells of both.
OtherOpener::OtherOpener(const std::string& path, bool locked) : handle_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {
    if (handle_ >= 0 && locked && ::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) != 0) {
        ::close(static_cast<int>(handle_));
        handle_ = -1;
    }
}

OtherOpener::~OtherOpener() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool OtherOpener::isOpen() const { return handle_ >= 0; }

bool OtherOpener::writeAt(const void* data, size_t count, int64_t position) {
    // A short write counts as failure, and so does a handle of -1.
    return ::pwrite(static_cast<int>(handle_), data, count, position) == static_cast<ssize_t>(count);
}

}  // namespace quarvel::testing
