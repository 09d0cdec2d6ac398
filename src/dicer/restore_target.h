#pragma once
#include <string>

#include "dicer/disk_file.h"

namespace quarvel {

// Where a restore writes. A new file is written under its own name. An existing file is
// replaced only by a whole result: the join goes into a temporary file beside it, which takes
// the name at the end, so that a failed restore costs the user nothing.
class RestoreTarget {
public:
    RestoreTarget(const std::string& restoredPath, bool replacing);
    ~RestoreTarget();  // an unfinished temporary file goes away
    RestoreTarget(const RestoreTarget&) = delete;
    RestoreTarget& operator=(const RestoreTarget&) = delete;

    DiskFile& file() { return file_; }
    // Closes the file; a whole result takes the restored name, a failed one replaces nothing.
    // Returns whether the restored name now holds what was written.
    bool finish(bool whole);

private:
    bool commitTemporary();
    void removeTemporary();

    std::string restoredPath_;
    bool replacing_;
    std::string temporaryPath_;  // empty when writing under the restored name
    DiskFile file_;
};

}  // namespace quarvel
