#include "recovery/recovery_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/path_text.h"

namespace quarvel::recovery {
namespace {

std::string Padded(uint32_t value, uint32_t largest) {
    std::string text = std::to_string(value);
    const size_t width = std::to_string(largest).size();
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string RecoveryIndexName(const std::string& dicedBase) { return dicedBase + ".par2"; }

std::string RecoveryVolumeName(const std::string& dicedBase, uint32_t firstExponent, uint32_t count,
                               uint32_t totalSlices, uint32_t largestCount) {
    return dicedBase + ".vol" + Padded(firstExponent, totalSlices) + "+" + Padded(count, std::max(totalSlices, largestCount)) + ".par2";
}

std::vector<std::string> FindRecoveryFiles(const std::string& dicedBase) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code error;
    const std::string index = RecoveryIndexName(dicedBase);
    if (fs::is_regular_file(fs::symlink_status(index, error))) found.push_back(index);

    const std::string prefix = FileNamePart(dicedBase) + ".vol";
    std::vector<std::string> volumes;
    for (fs::directory_iterator entry(FolderPart(dicedBase), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && EndsWith(name, ".par2") && entry->is_regular_file(error) &&
            !entry->is_symlink(error))
            volumes.push_back(entry->path().string());
    }
    std::sort(volumes.begin(), volumes.end());
    found.insert(found.end(), volumes.begin(), volumes.end());
    return found;
}

}  // namespace quarvel::recovery
