#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recovery/par2_packets.h"
#include "recovery/par2_reader.h"
#include "recovery/recovery_matrix.h"

namespace quarvel::recovery {

// Where a slice at hand can be read: a file and the slice's place in it.
struct SliceAtHand {
    std::string path;
    uint32_t slice = 0;  // global index, which gives its constant
    uint64_t offset = 0;
    uint64_t length = 0;  // bytes before the zero padding
};

// Rebuilds the missing slices [from, to) of solution's order into outputs (zeroed slices) from
// the slices at hand and the chosen recovery slices: kRebuildBatch of them at a time, read a
// chunk (kPassChunk) of each at a time, so that beside the outputs it holds only those chunks.
// Each file is opened once. Throws RecoveryError when a file is gone or shorter than before,
// RecoveryCancelled on a cancel request (common/job_cancel). step is told of each chunk of a
// batch added in: RebuildSteps of them.
void Rebuild(const RecoverySet& set, const std::vector<SliceAtHand>& atHand, const RecoverySolution& solution,
             size_t from, size_t to, std::vector<Bytes>& outputs, const std::function<void()>& step = {});
uint64_t RebuildSteps(const RecoverySet& set, size_t atHand, const RecoverySolution& solution);

}  // namespace quarvel::recovery
