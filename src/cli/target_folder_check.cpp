/*
 * Tests a target folder in steps and returns the first refusal met: the folder must exist, then
 * have room, then let a file be created.
 */
#include "cli/target_folder_check.h"

#include <filesystem>
#include <system_error>

#include "files/disk_space.h"
#include "files/folder_access.h"
#include "jobs/target_folder_check.h"

namespace quarvel::cli {

namespace {

Refusal DiceRefusal(const std::string& text) { return Refusal{text, kDiceRefusalCaption}; }

}  // namespace

std::optional<Refusal> TargetFolderRefusal(const std::string& folder, int64_t sourceSize) {
    std::error_code ignored;
    // With an error code the call does not throw; a failed lookup counts as no folder.
    if (!std::filesystem::is_directory(folder, ignored)) return DiceRefusal("Can't find folder: \"" + folder + "\".");
    // A restore passes 0 and skips the space test.
    if (sourceSize > 0) {
        if (std::optional<Refusal> full = TargetSpaceRefusal(FreeSpace(folder), sourceSize)) return full;
    }
    if (const std::optional<std::string> reason = FolderCreateRefusal(folder))
        return DiceRefusal(FolderWriteText(folder, *reason));
    return std::nullopt;
}

}  // namespace quarvel::cli
