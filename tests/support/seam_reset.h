#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/job_cancel.h"
#include "files/disk_file.h"
#include "files/file_io.h"

// What the tests that fail a read, a write or a flush share, on every system.
namespace quarvel::testing {

// The names in a folder, sorted; hidden temporary files included.
inline std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Turns the test seams off and forgets a cancel request, whatever a test did.
struct SeamReset {
    ~SeamReset() {
        FailWriteForTesting(0, 0);
        FailFlushForTesting(0, 0);
        FailReadForTesting(0, 0);
        WatchReadsForTesting(nullptr);
        ClearJobCancel();
    }
};

}  // namespace quarvel::testing
