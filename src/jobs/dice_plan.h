#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "format/job_state.h"
#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"

namespace quarvel {

// The free space a dice job needs: the whole number nearest to 1.2 x size.
int64_t RequiredSpace(int64_t size);

// How many diced files a source needs, and how many source bytes the last one carries
// (0 standing for a full one).
struct DiceCount {
    int32_t count = 0;
    int64_t lastSize = 0;
};
DiceCount CountDicedFiles(int64_t sourceSize, int64_t diceSize);

constexpr int32_t kKilobyteStep = 32768;    // 32 KB
constexpr int32_t kMegabyteStep = 1048576;  // 1 MB
constexpr int32_t kLargestKilobyteSize = 31 * kKilobyteStep;

// The 63 sizes a diced file may have: the default, 31 steps of 32 KB, 31 steps of 1 MB.
std::array<int32_t, 63> AllDiceSizes();
bool IsDiceSize(int64_t bytes);
// Whether bytes is a size a diced file may have: kSmallestDiceSize to kLargestDiceSize.
bool IsDiceSizeInRange(int64_t bytes);

// Diced file sizes named for what they fill: FAT32's largest file, a CD, a single- and a
// double-layer DVD (the figures archivers offer, which leave room for the disc's file system).
struct DiceSizePreset {
    const char* name;
    int64_t bytes;
};
constexpr DiceSizePreset kDiceSizePresets[] = {
    {"fat32", 4'294'967'295},
    {"cd", 700 * int64_t{1048576}},
    {"dvd", 4'480 * int64_t{1048576}},
    {"dvd-dl", 8'128 * int64_t{1048576}},
};

struct DicePlan {
    std::string sourceFile;
    int64_t sourceSize = 0;
    std::string targetFolder;
    bool usesTempFolder = false;
    DiceCount dice;
};

// The tests of a dice plan for path, in order; the first that fails gives its refusal.
std::variant<DicePlan, Refusal> MakeDicePlan(const std::string& path, const JobState& state,
                                                 const PlanEnvironment& env);
// Puts an accepted plan into the job state.
void CommitDicePlan(const DicePlan& plan, JobState& state);

// A new dice size with a dice plan on show: the plan for it, or the refusal.
std::variant<DiceCount, Refusal> ResizeDicePlan(int64_t sourceSize, int64_t newDiceSize);

}  // namespace quarvel
