/*
 * Asks the environment whether a file can be created in a folder and turns the reason it gives
 * into a captioned refusal; no reason means no refusal.
 */
#include "jobs/folder_write_check.h"

namespace quarvel {

std::string FolderWriteText(const std::string& folder, const std::string& reason) {
    return "Can't write to folder: \"" + folder + "\"." + "\r\n" + reason + ".";
}

std::optional<Refusal> FolderWriteRefusal(const std::string& folder, const PlanEnvironment& env,
                                              const std::string& caption) {
    // An environment may leave this callback unset: the check is then skipped, as calling an empty
    // std::function throws.
    if (!env.createRefusal) return std::nullopt;
    const std::optional<std::string> reason = env.createRefusal(folder);
    if (!reason) return std::nullopt;
    return Refusal{FolderWriteText(folder, *reason), caption};
}

}  // namespace quarvel
