#pragma once
#include <array>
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
// own, each taking every other file whole: a file's hashes come from one pass
// over its bytes (FileHasher), and the next file is hashed beside it. MD5 is the
// slowest part of making recovery data, and the job that feeds the bytes only
// copies them here.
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
    };
    static constexpr size_t kThreads = 2;
    void run(size_t thread);

    std::vector<std::unique_ptr<FileHasher>> hashers_;  // of the files fed
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<std::deque<Chunk>, kThreads> queues_;  // file f goes to queue f % kThreads
    // Buffers of chunks hashed already, used again: fresh ones would cost the
    // system a page fault for every 4 KiB copied in.
    std::vector<std::vector<uint8_t>> spare_;
    size_t bytesWaiting_ = 0;  // bytes of chunks not hashed yet
    bool closing_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
    uint64_t sliceSize_;
    std::array<std::thread, kThreads> threads_;
};

}  // namespace quarvel::recovery
