#pragma once
// The bytes the reads made while a piece of code runs asked of each file: the check that a job
// reads what it must, and no more often than it must.
#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "files/disk_file.h"
#include "files/file_io.h"
#include "support/seam_reset.h"

namespace quarvel::testing {

namespace read_count {
// By the file read: its volume and number (on Windows both are 0: tests that use this skip there).
using FileId = std::pair<uint64_t, uint64_t>;
inline std::mutex lock;
inline std::map<FileId, uint64_t> bytes;

inline void Count(int descriptor, size_t count) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return;
    const std::lock_guard<std::mutex> guard(lock);
    bytes[{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)}] += count;
}
}  // namespace read_count

// The bytes read from each of files while run runs, in the order given.
template <typename Run>
std::vector<uint64_t> BytesReadFrom(const std::vector<std::string>& files, Run run) {
    SeamReset reset;
    read_count::bytes.clear();
    WatchReadsForTesting(&read_count::Count);
    run();
    WatchReadsForTesting(nullptr);
    std::vector<uint64_t> reads;
    for (const std::string& file : files) {
        const Entry entry = LookAt(file);
        reads.push_back(read_count::bytes[{entry.device, entry.inode}]);
    }
    return reads;
}

}  // namespace quarvel::testing
