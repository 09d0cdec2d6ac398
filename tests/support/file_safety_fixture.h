#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "files/disk_file.h"
#include "set_fixture.h"
#include "support/seam_reset.h"

// Helpers of the tests that plant links, FIFOs and failing writes where a job writes or reads.
namespace quarvel::testing {

inline void MakeFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; }

inline ino_t InodeOf(const std::string& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_ino;
}

}  // namespace quarvel::testing
