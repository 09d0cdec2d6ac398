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

// length bytes of path from offset into slice, the rest of it zeros. Throws RecoveryError when
// the file is gone or shorter than before.
void ReadSlice(const std::string& path, uint64_t offset, uint64_t length, Bytes& slice);

// Rebuilds the missing slices [from, to) of solution's order into outputs (zeroed slices): the
// slices at hand a file at a time, then the chosen recovery slices, each read once. sliceRead is
// told of each slice read. A cancel request (common/job_cancel) ends it before the next slice is
// read, with RecoveryCancelled.
void Rebuild(const RecoverySet& set, const std::vector<SliceAtHand>& atHand, const RecoverySolution& solution,
             size_t from, size_t to, std::vector<Bytes>& outputs, const std::function<void()>& sliceRead = {});

}  // namespace quarvel::recovery
