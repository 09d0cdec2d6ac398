/*
 * Binds each question a plan asks to the platform's own file functions, so that code taking a
 * PlanEnvironment runs unchanged on other answers.
 */
#include "jobs/native_plan_environment.h"

#include "files/disk_space.h"
#include "files/folder_access.h"
#include "files/disk_file.h"

namespace quarvel {

PlanEnvironment NativePlanEnvironment() {
    PlanEnvironment env;
    env.freeSpace = [](const std::string& path) { return FreeSpace(path); };
    env.fileSize = [](const std::string& path) { return FileSizeOf(path); };
    env.tempFolder = [] { return GetTempFolder(); };
    env.createRefusal = [](const std::string& folder) { return FolderCreateRefusal(folder); };
    // A value, fixed here; the callbacks above ask anew at each call.
    env.rules = NativePaths();
    return env;
}

}  // namespace quarvel
