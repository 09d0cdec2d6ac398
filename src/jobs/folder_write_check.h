#pragma once
#include <optional>
#include <string>

#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"

namespace quarvel {

// A folder a job would write into where this user cannot create a file, worded for a message box
// with the given caption; nothing when the folder takes files. The volume tests only look at the
// drive, so a folder such as /usr/share would pass them and fail the job.
std::optional<Refusal> FolderWriteRefusal(const std::string& folder, const PlanEnvironment& env,
                                              const std::string& caption);
std::string FolderWriteText(const std::string& folder, const std::string& reason);

}  // namespace quarvel
