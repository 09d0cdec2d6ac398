#pragma once
#include <cstdint>
#include <ctime>

#include "files/disk_file.h"

namespace quarvel {

// What an open source looked like when a job started: which file it is, its size and its times.
// A file rewritten, grown or cut while it is read changes its size, its modification time or its
// status-change time.
class SourceStamp {
public:
    static SourceStamp Of(const DiskFile& source);
    bool sameFile(uint64_t device, uint64_t inode) const { return device == device_ && inode == inode_; }
    bool changedSince(const DiskFile& source) const;
    // Puts the source's access and modification times, as they are now, on another open file.
    void putTimesOn(const DiskFile& file) const;

private:
    int fd_ = -1;
    uint64_t device_ = 0;
    uint64_t inode_ = 0;
    int64_t size_ = -1;
    timespec modified_{};
    timespec changed_{};
};

}  // namespace quarvel
