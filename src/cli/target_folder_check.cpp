#include "cli/target_folder_check.h"

#include <filesystem>
#include <system_error>

#include "common/disk_space.h"
#include "common/folder_access.h"
#include "planning/dice_plan.h"

namespace quarvel::cli {

namespace {

constexpr const char* kReadOnlyText = "Destination drive is read-only.";

Message Refusal(const std::string& text) {
    return Message{text, kCantCopyCaption, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok};
}

}  // namespace

std::optional<Message> SpaceRefusal(int64_t freeSpace, int32_t sourceSize) {
    if (freeSpace == -1) return Refusal(kDriveUnavailableText);
    if (freeSpace == 0) return Refusal(kReadOnlyText);
    if (RequiredSpace(sourceSize) > freeSpace) return Refusal(kDriveTooFullText);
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
