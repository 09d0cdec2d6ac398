/*
 * Records an open file's identity, size and times through fstat and later compares a fresh fstat
 * with that record, the stamp keeping the descriptor number without owning it, so the source must
 * stay open until putTimesOn has run.
 */
#include "files/source_stamp.h"

#include <sys/stat.h>

namespace quarvel {

namespace {
bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
}  // namespace

SourceStamp SourceStamp::Of(const DiskFile& source) {
    SourceStamp stamp;
    struct stat status {};
    // On failure the stamp keeps size_ at -1, which no real file has, so changedSince then reports
    // a change.
    if (!source.valid() || fstat(source.descriptor(), &status) != 0) return stamp;
    stamp.fd_ = source.descriptor();
    stamp.device_ = status.st_dev;
    stamp.inode_ = status.st_ino;
    stamp.size_ = status.st_size;
    stamp.modified_ = status.st_mtim;
    stamp.changed_ = status.st_ctim;
    return stamp;
}

bool SourceStamp::changedSince(const DiskFile& source) const {
    struct stat status {};
    if (!source.valid() || fstat(source.descriptor(), &status) != 0) return true;
    return status.st_size != size_ || !SameTime(status.st_mtim, modified_) || !SameTime(status.st_ctim, changed_);
}

void SourceStamp::putTimesOn(const DiskFile& file) const {
    struct stat status {};
    if (fd_ < 0 || !file.valid() || fstat(fd_, &status) != 0) return;
    const timespec times[2] = {status.st_atim, status.st_mtim};
    futimens(file.descriptor(), times);
}

}  // namespace quarvel
