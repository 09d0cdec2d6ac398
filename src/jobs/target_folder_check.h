#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"

namespace quarvel {

// Why a target folder's volume cannot take a dice job of sourceSize bytes, given the free space
// reported for it (negative when it cannot be queried, 0 for a read-only volume); nothing when it
// can. The window's folder change and the command line's --target both ask this.
std::optional<Refusal> TargetSpaceRefusal(int64_t freeSpace, int64_t sourceSize);

// A folder a job would write into where this user cannot create a file, worded for a message box
// with the given caption; nothing when the folder takes files. The volume tests only look at the
// drive, so a folder such as /usr/share would pass them and fail the job.
std::optional<Refusal> FolderWriteRefusal(const std::string& folder, const PlanEnvironment& env,
                                              const std::string& caption);
Phrase FolderWritePhrase(const std::string& folder, const std::string& reason);
std::string FolderWriteText(const std::string& folder, const std::string& reason);  // its English

}  // namespace quarvel
