#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "common/user_dialogue.h"

namespace quarvel::cli {

// Why a folder named on the command line cannot take a job's output, as a message to show;
// nothing when it can. The folder must exist; for a dice job (sourceSize above 0) its volume must
// also be writable and offer the space a dice job needs; and this user must be able to create a
// file in it.
std::optional<Message> TargetFolderRefusal(const std::string& folder, int32_t sourceSize);

// The volume tests alone, on the free space reported for the folder (-1 when it cannot be
// queried, 0 read-only), in the order and with the messages of the window's target folder change.
std::optional<Message> SpaceRefusal(int64_t freeSpace, int32_t sourceSize);

}  // namespace quarvel::cli
