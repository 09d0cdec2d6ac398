/*
 * Turns two answers about a target folder, the free space of its volume and the reason a file
 * cannot be created in it, into refusals for a message box. An empty optional means no objection.
 */
#include "jobs/target_folder_check.h"

#include "jobs/dice_plan.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {
constexpr const char* kReadOnlyText = QV_TEXT("Quarvel", "Destination drive is read-only.");
}

std::optional<Refusal> TargetSpaceRefusal(int64_t freeSpace, int64_t sourceSize) {
    if (freeSpace < 0) return Refusal{kDriveUnavailableText, kDiceRefusalCaption};
    if (freeSpace == 0) return Refusal{kReadOnlyText, kDiceRefusalCaption};
    // Space equal to the need is enough: if RequiredSpace gives 1200, 1200 free bytes pass and
    // 1199 are refused.
    if (RequiredSpace(sourceSize) > freeSpace) return Refusal{kDriveTooFullText, kDiceRefusalCaption};
    return std::nullopt;
}

Phrase FolderWritePhrase(const std::string& folder, const std::string& reason) {
    return Said(QV_TEXT("Quarvel", "Can't write to folder: \"%1\".\r\n%2."), {Verbatim(folder), Verbatim(reason)});
}

std::string FolderWriteText(const std::string& folder, const std::string& reason) {
    return FolderWritePhrase(folder, reason).english();
}

std::optional<Refusal> FolderWriteRefusal(const std::string& folder, const PlanEnvironment& env,
                                              const std::string& caption) {
    // An environment without createRefusal skips the test, since calling an empty std::function
    // would throw.
    if (!env.createRefusal) return std::nullopt;
    const std::optional<std::string> reason = env.createRefusal(folder);
    if (!reason) return std::nullopt;
    return RefusalOf(FolderWritePhrase(folder, *reason), caption);
}

}  // namespace quarvel
