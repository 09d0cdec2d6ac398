#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "common/job_state.h"
#include "common/path_text.h"
#include "dicer/file_messages.h"

namespace quarvel {

// The free space a dice job needs: the whole number nearest to 1.2 x size.
int64_t RequiredSpace(int32_t size);

// How many diced files a source needs, and how many source bytes the last one carries
// (0 standing for a full one).
struct DiceCount {
    int32_t count = 0;
    int32_t lastSize = 0;
};
DiceCount CountDicedFiles(int32_t sourceSize, int32_t diceSize);

// A refusal, worded for a message box with the information icon and OK.
struct PlanRefusal {
    std::string text;
    std::string caption;
};

// Texts the plans share; their captions are the engines' refusal captions (dicer/file_messages.h).
std::string LimitMessage(int32_t maxDicedFiles);
extern const char* const kTooSmallText;          // "File is smaller than size of diced files."
extern const char* const kNoDiceNeededCaption;   // "No dice files needed."
extern const char* const kDriveUnavailableText;  // "Destination drive is unavailable."
extern const char* const kDriveTooFullText;      // "Destination drive is too full or too small ..."
extern const char* const kTooLargeText;          // a source beyond the format's 32-bit sizes

// What the plan asks of the platform; tests replace it.
struct PlanEnvironment {
    std::function<int64_t(const std::string& path)> freeSpace;  // -1, 0 read-only, else bytes
    std::function<int64_t(const std::string& path)> fileSize;   // -1 when it cannot be opened
    std::function<std::string()> tempFolder;
    // Why this user cannot create a file in a folder, or nothing when it can.
    std::function<std::optional<std::string>(const std::string& folder)> createRefusal;
    PathRules rules;
};
// The platform's own answers.
PlanEnvironment NativePlanEnvironment();

struct DicePlan {
    std::string sourceFile;
    int32_t sourceSize = 0;
    std::string targetFolder;
    bool usesTempFolder = false;
    DiceCount dice;
};

// The tests of a dice plan for path, in order; the first that fails gives its refusal.
std::variant<DicePlan, PlanRefusal> MakeDicePlan(const std::string& path, const JobState& state,
                                                 const PlanEnvironment& env);
// A folder a job would write into where this user cannot create a file, worded for a message box
// with the given caption; nothing when the folder takes files. The volume tests only look at the
// drive, so a folder such as /usr/share would pass them and fail the job.
std::optional<PlanRefusal> FolderWriteRefusal(const std::string& folder, const PlanEnvironment& env,
                                              const std::string& caption);
std::string FolderWriteText(const std::string& folder, const std::string& reason);

// Puts an accepted plan into the job state.
void CommitDicePlan(const DicePlan& plan, JobState& state);

// A new dice size with a dice plan on show: the plan for it, or the refusal.
std::variant<DiceCount, PlanRefusal> ResizeDicePlan(int32_t sourceSize, int32_t newDiceSize);

}  // namespace quarvel
