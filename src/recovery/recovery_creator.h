#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "recovery/file_hashes.h"
#include "recovery/recovery_layout.h"

namespace quarvel::recovery {

// What to make: recovery data over the given files (full paths, all in one folder), named after
// dicedBase, with recoverySlices slices of sliceSize bytes, slicesPerVolume to a volume file.
struct RecoveryPlan {
    std::string dicedBase;
    std::vector<std::string> files;
    uint64_t sliceSize = 0;
    uint32_t recoverySlices = 0;
    uint32_t slicesPerVolume = kSlicesPerDicedFile;
    size_t memoryCap = kDefaultMemoryCap;
    bool sync = true;  // the files and the folder's new entries on the device before the end
};

// The plan for diced files 1 to count of the set dicedBase at diceSize, with recovery data
// worth worthFiles diced files.
RecoveryPlan PlanForDicedSet(const std::string& dicedBase, int32_t count, int64_t diceSize, int32_t worthFiles);

// Writes the index and the volume files of plan beside the set, reading every file once (and
// once more per pass when the recovery slices do not fit the memory cap together). Returns the
// paths written. Throws RecoveryError naming the file when one is missing or cannot be read or
// written; none of its files is left behind then. known holds, by the index of
// plan.files, the hashes of files already taken while they were written (nullopt, or a shorter
// list, where not): those files are read for the recovery slices alone. A cancel request
// (common/job_cancel) stops it within a chunk of work, likewise leaving nothing, and throws
// RecoveryCancelled.
std::vector<std::string> CreateRecoveryFiles(const RecoveryPlan& plan,
                                             const std::vector<std::optional<FileHashes>>& known = {});

// The paths CreateRecoveryFiles writes for plan: the index, then each volume.
std::vector<std::string> RecoveryFilePaths(const RecoveryPlan& plan);

// The text of our Creator packet.
extern const char* const kCreatorText;

}  // namespace quarvel::recovery
