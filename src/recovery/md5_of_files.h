#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "recovery/md5_hash.h"
#include "recovery/recovery_file_io.h"

// The whole-file MD5s of many files, as the check of a set takes them. MD5 is most of that
// check's time; two threads each read two files side by side and advance their digests together
// (recovery/md5_stitched.h), which gets about two digests from a core in the time of one. A lane
// whose file ends takes the next file while the other goes on, so files of different lengths
// keep both lanes busy.
namespace quarvel::recovery {

// A file to hash: its first length bytes, or all of it if it ends before.
struct FileToHash {
    InputFile file;
    uint64_t length = 0;
};

// For each i in [0, count), on either thread: open(i) gives the file to hash, or nullopt for one
// the caller settles without a digest; hashed(i, file, digest) follows once its bytes are through.
// The two are called from both threads at once (for different i). The first exception either
// throws, or a read throws, stops both threads and is passed on; a cancel request
// (common/job_cancel) throws RecoveryCancelled within a chunk read.
void Md5OfFiles(size_t count, const std::function<std::optional<FileToHash>(size_t)>& open,
                const std::function<void(size_t, const InputFile&, const Md5&)>& hashed);

}  // namespace quarvel::recovery
