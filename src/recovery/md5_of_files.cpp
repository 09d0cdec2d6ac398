#include "recovery/md5_of_files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "common/job_cancel.h"
#include "recovery/md5_stitched.h"
#include "recovery/recovery_layout.h"

namespace quarvel::recovery {
namespace {

using OpenFile = std::function<std::optional<FileToHash>(size_t)>;
using FileHashed = std::function<void(size_t, const InputFile&, const Md5&)>;

// One file on its way through a lane.
struct Lane {
    size_t index = 0;
    std::optional<FileToHash> file;
    uint64_t at = 0;
    Md5Lane md5;
    std::vector<uint8_t> block = std::vector<uint8_t>(kPassChunk);
    size_t got = 0;

    // Reads the next chunk of the file, if the lane has one; got is 0 at its end.
    void read() {
        got = 0;
        if (!file || at >= file->length) return;
        got = file->file.readAt(at, block.data(), static_cast<size_t>(std::min<uint64_t>(block.size(), file->length - at)));
        at += got;
    }
};

// What the threads share: the next file to take, and the first failure, which stops them all.
struct Shared {
    size_t count = 0;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex failureLock;
    std::exception_ptr failure;

    void fail() {
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
        stop = true;
    }
};

// Gives lane the next file that has bytes to hash, if any is left.
void TakeNext(Lane& lane, Shared& shared, const OpenFile& open) {
    for (size_t i = shared.next++; i < shared.count && !shared.stop; i = shared.next++) {
        lane.file = open(i);
        if (!lane.file) continue;
        lane.index = i;
        lane.at = 0;
        return;
    }
}

// One thread's work: two lanes fed a chunk of each file per round until no file is left.
void HashInTwoLanes(Shared& shared, const OpenFile& open, const FileHashed& hashed) {
    std::array<Lane, 2> lanes;
    for (;;) {
        for (Lane& lane : lanes)
            if (!lane.file) TakeNext(lane, shared, open);
        if ((!lanes[0].file && !lanes[1].file) || shared.stop) return;
        if (JobCancelRequested()) throw RecoveryCancelled();
        for (Lane& lane : lanes) lane.read();
        UpdateEach(lanes[0].md5, lanes[0].block.data(), lanes[0].got, lanes[1].md5, lanes[1].block.data(), lanes[1].got);
        for (Lane& lane : lanes) {
            if (!lane.file || (lane.got != 0 && lane.at < lane.file->length)) continue;
            hashed(lane.index, lane.file->file, lane.md5.finish());
            lane.file.reset();
        }
    }
}

}  // namespace

void Md5OfFiles(size_t count, const OpenFile& open, const FileHashed& hashed) {
    Shared shared;
    shared.count = count;
    auto run = [&] {
        try {
            HashInTwoLanes(shared, open, hashed);
        } catch (...) {
            shared.fail();
        }
    };
    std::thread helper(run);
    run();
    helper.join();
    if (shared.failure) std::rethrow_exception(shared.failure);
}

}  // namespace quarvel::recovery
