#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "format/written_set_observer.h"
#include "recovery/hash_pipeline.h"
#include "recovery/recovery_creator.h"

namespace quarvel::recovery {

// Recovery data made inside a dice job: the hashes of each diced file are taken
// on two threads of their own as its bytes go to the disk, so the source is
// read once; once the set is in place the recovery slices come from one pass
// over the diced files just written (more passes when they do not fit
// plan.memoryCap). Diced file 1 is hashed in that pass: its header is written
// last, after its payload went by. A cancel stops that pass and leaves no recovery file.
//
// Recovery data belongs to one set: once the set is written, the recovery files at its names
// that the job did not write and that describe nothing but diced files of its name go, with a
// plan for no recovery data at all too (they describe diced files the job has just replaced).
class RecoveryInJob : public WrittenSetObserver {
public:
    explicit RecoveryInJob(RecoveryPlan plan);

    std::vector<std::string> pathsToWrite() const override;
    void payloadWritten(int32_t number, const uint8_t* data, size_t length) override;
    // Writes the recovery files; a message naming the trouble when it could not.
    std::optional<Refusal> setWritten() override;
    std::string waitText() const override;
    // Removes the recovery files written.
    void setDropped() override;

    const std::vector<std::string>& written() const { return written_; }

private:
    RecoveryPlan plan_;
    std::unique_ptr<HashPipeline> hashes_;  // none when no recovery data is asked for
    std::vector<std::string> written_;
};

}  // namespace quarvel::recovery
