#include "recovery/recovery_in_job.h"

#include <algorithm>
#include <utility>

#include "common/memory.h"
#include "common/job_cancel.h"
#include "common/path_text.h"
#include "format/diced_set.h"
#include "files/partial_file.h"
#include "recovery/par2_reader.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_names.h"

namespace quarvel::recovery {

namespace {

// The set's recovery files (by name) that the job did not write and that describe nothing but
// diced files of the set's name: data for diced files the job has just replaced. Recovery data
// that describes any other file is someone's own, and stays.
std::vector<std::string> StaleRecoveryFiles(const std::string& dicedBase, const std::vector<std::string>& written) {
    const std::string setName = FileNamePart(dicedBase);
    std::vector<std::string> stale;
    for (const std::string& path : FindRecoveryFiles(dicedBase).usable) {
        if (std::find(written.begin(), written.end(), path) != written.end()) continue;
        const RecoverySet described = ReadRecoveryDescriptions({path});
        if (std::all_of(described.files.begin(), described.files.end(),
                        [&](const auto& file) { return DicedNumberOf(file.second.name, setName) > 0; }))
            stale.push_back(path);
    }
    return stale;
}

}  // namespace

RecoveryInJob::RecoveryInJob(RecoveryPlan plan) : plan_(std::move(plan)) {
    if (plan_.recoverySlices > 0) hashes_ = std::make_unique<HashPipeline>(plan_.files.size(), plan_.sliceSize);
}

std::vector<std::string> RecoveryInJob::pathsToWrite() const {
    return plan_.recoverySlices > 0 ? RecoveryFilePaths(plan_) : std::vector<std::string>{};
}

void RecoveryInJob::payloadWritten(int32_t number, const uint8_t* data, size_t length) {
    if (!hashes_ || number < 2 || static_cast<size_t>(number) > plan_.files.size()) return;
    hashes_->feed(static_cast<size_t>(number - 1), data, length);
}

std::optional<Refusal> RecoveryInJob::setWritten() {
    try {
        if (hashes_) {
            const std::vector<std::optional<FileHashes>> known = hashes_->finish();
            hashes_.reset();  // its buffers go before the recovery slices come
            ReturnFreedMemory();
            written_ = CreateRecoveryFiles(plan_, known);
        }
        if (JobCancelRequested()) return std::nullopt;  // the set goes again: nothing more to tidy
        for (const std::string& path : StaleRecoveryFiles(plan_.dicedBase, written_)) RemoveFile(path);
        return std::nullopt;
    } catch (const RecoveryCancelled&) {
        return std::nullopt;  // the dice job sees the cancel and removes the set
    } catch (const std::exception& error) {
        return RefusalOf(Said(QV_TEXT("Quarvel", "The recovery data could not be written: %1\r\n"
                                       "The diced files were removed as well: nothing was kept."),
                              {Verbatim(error.what())}),
                         QV_TEXT("Quarvel", "Recovery Data"), MessageIcon::Warning);
    }
}

std::string RecoveryInJob::waitText() const {
    return plan_.recoverySlices > 0 ? QV_TEXT("Quarvel", "Making recovery data...please wait...") : std::string();
}

void RecoveryInJob::setDropped() {
    for (const std::string& path : written_) RemoveFile(path);
    written_.clear();
}

}  // namespace quarvel::recovery
