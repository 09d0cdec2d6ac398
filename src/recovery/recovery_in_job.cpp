#include "recovery/recovery_in_job.h"

#include <utility>

#include "recovery/recovery_file_io.h"

namespace quarvel::recovery {

RecoveryInJob::RecoveryInJob(RecoveryPlan plan)
    : plan_(std::move(plan)), hashes_(std::make_unique<HashPipeline>(plan_.files.size(), plan_.sliceSize)) {}

void RecoveryInJob::payloadWritten(int32_t number, const uint8_t* data, size_t length) {
    if (number < 2 || static_cast<size_t>(number) > plan_.files.size()) return;
    hashes_->feed(static_cast<size_t>(number - 1), data, length);
}

std::optional<Message> RecoveryInJob::setWritten() {
    try {
        const std::vector<std::optional<FileHashes>> known = hashes_->finish();
        written_ = CreateRecoveryFiles(plan_, known);
        return std::nullopt;
    } catch (const RecoveryCancelled&) {
        return std::nullopt;  // the dice job sees the cancel and removes the set
    } catch (const std::exception& error) {
        return Note(std::string("The recovery data could not be written: ") + error.what() +
                        "\r\nThe diced files were removed as well: nothing was kept.",
                    "Recovery Data", MessageIcon::Warning);
    }
}

void RecoveryInJob::setDropped() {
    for (const std::string& path : written_) RemoveWrittenFile(path);
    written_.clear();
}

}  // namespace quarvel::recovery
