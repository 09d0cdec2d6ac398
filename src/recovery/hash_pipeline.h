#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "recovery/file_hashes.h"

// Hashes files whose bytes pass through another job, on two threads of their
// own: one takes the whole-file hashes, the other the slices' MD5 and CRC-32.
// MD5 is the slowest part of making recovery data, and the job that feeds the
// bytes only copies them here.
namespace quarvel::recovery {

class HashPipeline {
public:
    // files: how many files may be fed, numbered from 0; sliceSize as in the
    // recovery data.
    HashPipeline(size_t files, uint64_t sliceSize);
    ~HashPipeline();  // stops the threads, whatever they were doing
    HashPipeline(const HashPipeline&) = delete;
    HashPipeline& operator=(const HashPipeline&) = delete;

    // The next bytes of file, which must follow on from those fed before (or
    // start it). Blocks while too many bytes wait for the threads.
    void feed(size_t file, const uint8_t* data, size_t length);
    // The hashes of every file that was fed, once the threads are through;
    // nullopt for the others. Rethrows what a thread threw.
    std::vector<std::optional<FileHashes>> finish();

private:
    struct Chunk {
        size_t file = 0;
        std::vector<uint8_t> bytes;
        int turnsLeft = 2;  // under mutex_: the threads still to take it
    };
    using Shared = std::shared_ptr<Chunk>;
    void runWhole();
    void runSlices();
    template <class Work>
    void consume(std::deque<Shared>& queue, Work&& work);
    void push(Shared chunk);

    std::vector<WholeFileHasher> whole_;
    std::vector<std::unique_ptr<SliceHasher>> slices_;
    std::vector<bool> fed_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Shared> wholeQueue_, sliceQueue_;
    // Buffers of chunks both threads are through with, used again: fresh ones
    // would cost the system a page fault for every 4 KiB copied in.
    std::vector<std::vector<uint8_t>> spare_;
    size_t bytesWaiting_ = 0;  // bytes of chunks that a thread still has to take
    bool closing_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
    std::thread wholeThread_, sliceThread_;
};

}  // namespace quarvel::recovery
