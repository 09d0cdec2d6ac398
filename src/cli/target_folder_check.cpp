#include "cli/target_folder_check.h"

#include <filesystem>
#include <system_error>

#include "files/disk_space.h"
#include "files/folder_access.h"
#include "jobs/target_folder_check.h"

namespace quarvel::cli {

namespace {

Message Refusal(const std::string& text) {
    return Note(text, kDiceRefusalCaption);
}

}  // namespace

std::optional<Message> SpaceRefusal(int64_t freeSpace, int32_t sourceSize) {
    if (const char* refusal = TargetSpaceRefusal(freeSpace, sourceSize)) return Refusal(refusal);
    return std::nullopt;
}

std::optional<Message> TargetFolderRefusal(const std::string& folder, int32_t sourceSize) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) return Refusal("Can't find folder: \"" + folder + "\".");
    if (sourceSize > 0) {
        if (std::optional<Message> full = SpaceRefusal(FreeSpace(folder), sourceSize)) return full;
    }
    if (const std::optional<std::string> reason = FolderCreateRefusal(folder))
        return Refusal(FolderWriteText(folder, *reason));
    return std::nullopt;
}

}  // namespace quarvel::cli
