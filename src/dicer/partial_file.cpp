/*
 * Writes a file under a temporary name in the folder of its final name and renames it when it is
 * complete. The usual order is constructor, writing, finishWriting, commit; the destructor
 * discards what was not committed. A temporaryPath_ that is not empty means this object still has
 * a temporary file to remove, and the methods decide by it what is left to do. Abandoned files are
 * unlinked at once, while their descriptors are closed on a background thread.
 */
#include "dicer/partial_file.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/path_text.h"

namespace quarvel {

namespace {

constexpr const char* kPartialMark = ".quarvel-partial-XXXXXX";

// A bare file name has no folder part; "." then keeps the temporary file in the same folder as the
// final name, as a rename cannot cross file systems.
std::string FolderOf(const std::string& path) {
    const PathRules rules = NativePaths();
    std::string folder = FolderPart(path, rules);
    return folder.empty() ? std::string(".") : folder;
}

// Creates a new file from the pattern (whose last six characters mkstemp fills in); the name
// it got is left in pattern.
int CreateFromPattern(std::string& pattern) {
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) pattern = name.data();
    return fd;
}

}  // namespace

// On file systems without a rename that refuses a taken name, a hard link does the same (it fails
// when the name is taken) and the old name is removed after.
int RenameIfFree(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL and ENOSYS mean that the file system or kernel lacks the no-replace rename, so the
    // link is tried. Any other reason, such as EEXIST for a taken name, is the final answer.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    unlink(from.c_str());
    return 0;
}

namespace {

// Closes descriptors on a thread of its own, in the order given; those still waiting when the
// program ends are closed before it does.
class BackgroundCloser {
public:
    static BackgroundCloser& instance() {
        static BackgroundCloser closer;
        return closer;
    }
    void close(int descriptor) {
        {
            std::lock_guard lock(mutex_);
            waiting_.push_back(descriptor);
            // Started with the first descriptor, so a program that abandons nothing has no extra
            // thread. The lock keeps two callers from both starting one.
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        changed_.notify_all();
    }
    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: run() takes a descriptor out before closing it, and
        // closing_ covers that gap.
        changed_.wait(lock, [&] { return waiting_.empty() && !closing_; });
    }
    ~BackgroundCloser() {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    BackgroundCloser() = default;
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return !waiting_.empty() || ending_; });
            // The end is heeded only once the queue is empty, so descriptors queued before the
            // destructor ran are still closed.
            if (waiting_.empty()) return;
            const int descriptor = waiting_.front();
            waiting_.pop_front();
            closing_ = true;
            // Closing can take long, so the lock is let go meanwhile and close() can queue more
            // without waiting for it.
            lock.unlock();
            FileDescriptor(descriptor).close();
            lock.lock();
            closing_ = false;
            changed_.notify_all();
        }
    }

    // Guards the queue, both flags and the start of the thread. The worker and waitUntilIdle wait
    // on the same condition for different things, hence notify_all throughout.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<int> waiting_;
    bool closing_ = false;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace

void WaitForBackgroundClosesForTesting() { BackgroundCloser::instance().waitUntilIdle(); }

// A failure is kept in error_ and leaves temporaryPath_ empty, which makes finishWriting and
// commit return false. For a.bin the pattern is .a.bin.quarvel-partial-XXXXXX in the same folder.
PartialFile::PartialFile(const std::string& finalPath, mode_t mode) : finalPath_(finalPath) {
    const std::string folder = WithTrailingSeparator(FolderOf(finalPath));
    std::string pattern = folder + "." + FileNamePart(finalPath) + kPartialMark;
    int fd = CreateFromPattern(pattern);
    if (fd < 0 && errno == ENAMETOOLONG) {  // a long final name leaves no room for the mark
        pattern = folder + kPartialMark;
        fd = CreateFromPattern(pattern);
    }
    if (fd < 0) {
        error_ = errno;
        return;
    }
    temporaryPath_ = pattern;
    // mkostemp creates the file for its owner alone, so the wanted mode is set here. fchmod does
    // not apply the umask: the caller's mode must already allow for it, as that of NewFileMode
    // does. The mask drops file type bits.
    fchmod(fd, mode & 07777);
    file_ = DiskFile(fd);
}

// A moved-from string need not be empty, so exchange empties the other's temporaryPath_; otherwise
// its destructor could remove the file that now belongs here.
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

// Flushing needs the open descriptor, so it comes before the close. An earlier error is not
// overwritten by the one from closing.
bool PartialFile::finishWriting(bool sync) {
    const bool flushed = !file_.valid() || !sync || file_.flush();
    // Some file systems report a failed write only when the file is closed.
    if (const int closeError = file_.close(); closeError != 0 && error_ == 0) error_ = closeError;
    return flushed && error() == 0 && !temporaryPath_.empty();
}

// After a failed rename temporaryPath_ stays set, so that discard can still remove the file.
// Without replace, a taken final name is such a failure.
bool PartialFile::commit(bool replace) {
    if (temporaryPath_.empty() || error() != 0) return false;
    file_.close();
    int error = 0;
    if (replace)
        error = std::rename(temporaryPath_.c_str(), finalPath_.c_str()) == 0 ? 0 : errno;
    else
        error = RenameIfFree(temporaryPath_, finalPath_);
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
    unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

// The name goes first, so the file has vanished from the folder on return. Its blocks are freed at
// the last close, which can be slow for a large file and is left to the other thread; release()
// keeps file_ from closing the descriptor a second time.
void PartialFile::abandon() {
    if (temporaryPath_.empty()) {
        file_.close();
        return;
    }
    unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
    const int descriptor = file_.release();
    if (descriptor >= 0) BackgroundCloser::instance().close(descriptor);
}

// Call this only after commit returned true: temporaryPath_ is also empty after a failed creation,
// discard or adopt, and the file at the final name would be removed then too.
void PartialFile::withdraw() {
    if (temporaryPath_.empty()) unlink(finalPath_.c_str());
}

// Moves an existing file onto the temporary name, replacing what was written there. On success the
// caller owns the file under the returned name and must rename or remove it, as the destructor no
// longer will. On failure the result is empty and the temporary file stays with this object.
std::string PartialFile::adopt(const std::string& from) {
    if (temporaryPath_.empty()) return {};
    file_.close();
    if (std::rename(from.c_str(), temporaryPath_.c_str()) != 0) {
        error_ = errno;
        return {};
    }
    return std::exchange(temporaryPath_, std::string());
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

// Syncing a file does not cover its entry in the folder; a new or changed name needs the folder
// itself synced to outlast a crash.
int SyncFolder(const std::string& folder) {
    const FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) return errno;
    return fsync(fd.get()) == 0 ? 0 : errno;
}

// A umask of 027 gives 0666 & ~027 = 0640. Where the status file or its Umask line is missing,
// 0644 is used.
mode_t NewFileMode() {
    // Read from the kernel rather than set and reset, which would touch the whole process.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) != 0) continue;
        std::istringstream value(line.substr(6));
        unsigned mask = 022;
        value >> std::oct >> mask;
        return static_cast<mode_t>(0666 & ~mask);
    }
    return 0644;
}

}  // namespace quarvel
