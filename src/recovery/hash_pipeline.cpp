/*
 * Copies fed bytes into chunks, queues each by its file's number and hashes them on two threads,
 * until finish waits for these and collects the results. One mutex guards the queues, spare
 * buffers, byte count and flags, and one condition variable wakes feeder and threads alike. feed
 * and finish belong on a single thread, with finish last and called once, as it joins the threads.
 */
#include "recovery/hash_pipeline.h"

#include <stdexcept>

namespace quarvel::recovery {

namespace {

// Bytes copied in and not yet hashed: enough to ride out an uneven moment, small
// beside the recovery slices themselves.
constexpr size_t kMostWaiting = size_t{24} << 20;

}  // namespace

HashPipeline::HashPipeline(size_t files, uint64_t sliceSize) : hashers_(files), sliceSize_(sliceSize) {
    for (size_t t = 0; t < kThreads; ++t) threads_[t] = std::thread([this, t] { run(t); });
}

HashPipeline::~HashPipeline() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        // The threads wait on closing_, so stopped_ alone would not wake them; stopped_ makes them
        // leave what is still queued.
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

void HashPipeline::feed(size_t file, const uint8_t* data, size_t length) {
    if (file >= hashers_.size()) throw std::out_of_range("no such file to hash");
    if (length == 0) return;
    // Only this thread makes hashers; a hashing thread takes one through a chunk, after this.
    if (!hashers_[file]) hashers_[file] = std::make_unique<FileHasher>(sliceSize_);
    Chunk chunk;
    chunk.file = file;
    std::unique_lock lock(mutex_);
    // The limit is tested before the chunk is added, so the total can pass it by one chunk.
    // failure_ ends the wait because a failed thread no longer drains its queue.
    changed_.wait(lock, [&] { return bytesWaiting_ < kMostWaiting || failure_ || stopped_; });
    if (failure_) std::rethrow_exception(failure_);
    if (!spare_.empty()) {
        chunk.bytes = std::move(spare_.back());
        spare_.pop_back();
    }
    // The copy is made without the lock, so that the threads can go on meanwhile.
    lock.unlock();
    chunk.bytes.assign(data, data + length);
    lock.lock();
    bytesWaiting_ += length;
    queues_[file % kThreads].push_back(std::move(chunk));
    lock.unlock();
    changed_.notify_all();
}

void HashPipeline::run(size_t thread) {
    std::deque<Chunk>& queue = queues_[thread];
    try {
        for (;;) {
            Chunk chunk;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return !queue.empty() || closing_; });
                // On closing_ alone the queue is emptied first.
                if (stopped_ || queue.empty()) return;
                chunk = std::move(queue.front());
                queue.pop_front();
            }
            // This needs no lock: a file's chunks all go to one queue, so one thread alone updates
            // its hasher, in feeding order.
            hashers_[chunk.file]->update(chunk.bytes.data(), chunk.bytes.size());
            {
                std::lock_guard lock(mutex_);
                bytesWaiting_ -= chunk.bytes.size();
                spare_.push_back(std::move(chunk.bytes));
            }
            changed_.notify_all();
        }
    } catch (...) {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
        changed_.notify_all();
    }
}

std::vector<std::optional<FileHashes>> HashPipeline::finish() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    // With the threads joined, failure_ and the hashers can be read without the lock.
    if (failure_) std::rethrow_exception(failure_);
    std::vector<std::optional<FileHashes>> hashes(hashers_.size());
    for (size_t i = 0; i < hashers_.size(); ++i)
        if (hashers_[i]) hashes[i] = hashers_[i]->finish();
    return hashes;
}

}  // namespace quarvel::recovery
