#include "files/file_entries.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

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
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        changed_.notify_all();
    }
    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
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
            if (waiting_.empty()) return;
            const int descriptor = waiting_.front();
            waiting_.pop_front();
            closing_ = true;
            lock.unlock();
            FileDescriptor(descriptor).close();
            lock.lock();
            closing_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<int> waiting_;
    bool closing_ = false;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace

void WaitForBackgroundClosesForTesting() { BackgroundCloser::instance().waitUntilIdle(); }

int CreateNewFile(const std::string& prefix, std::string& path, mode_t mode) {
    const std::string pattern = prefix + "XXXXXX";  // for mkostemp to fill in
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    path = name.data();
    fchmod(fd, mode & 07777);
    return fd;
}

int RenameOver(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// On file systems without a rename that refuses a taken name, a hard link does the same (it fails
// when the name is taken) and the old name is removed after.
int RenameIfFree(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    unlink(from.c_str());
    return 0;
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

// Closing a removed file frees its blocks, and waits first for any writes the device was
// already given: that wait happens on the closer's thread, with nothing of the file left to find.
void AbandonFile(DiskFile& file, const std::string& path) {
    unlink(path.c_str());
    const int descriptor = file.release();
    if (descriptor >= 0) BackgroundCloser::instance().close(descriptor);
}

int SyncFolder(const std::string& folder) {
    const FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) return errno;
    return fsync(fd.get()) == 0 ? 0 : errno;
}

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
