#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/job_cancel.h"
#include "dicer/disk_file.h"
#include "set_fixture.h"

// Helpers of the tests that plant links, FIFOs and failing writes where a job writes or reads.
namespace quarvel::testing {

// The names in a folder, sorted; hidden temporary files included.
inline std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

inline void MakeFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; }

inline ino_t InodeOf(const std::string& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_ino;
}

// Turns the test seams off and forgets a cancel request, whatever a test did.
struct SeamReset {
    ~SeamReset() {
        FailWriteForTesting(0, 0);
        FailFlushForTesting(0, 0);
        FailReadForTesting(0, 0);
        ClearJobCancel();
    }
};

}  // namespace quarvel::testing
