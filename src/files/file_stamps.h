#pragma once
#include <string>
#include <vector>

#include "files/disk_file.h"

namespace quarvel {

// What a list of paths held when a check looked at them: for each, its kind, which file it was,
// its size and its last write. A file rewritten, replaced, removed or put in place since shows
// as a difference, so that what the check found is trusted only while nothing of this differs.
class FileStamps {
public:
    FileStamps() = default;
    static FileStamps Of(const std::vector<std::string>& paths);
    const std::vector<std::string>& paths() const { return paths_; }
    // Whether the same paths, looked at now, are as they were.
    bool unchanged() const;
    // Whether these are the same paths with the same stamps as other.
    bool operator==(const FileStamps& other) const;

private:
    std::vector<std::string> paths_;
    std::vector<Entry> entries_;
};

}  // namespace quarvel
