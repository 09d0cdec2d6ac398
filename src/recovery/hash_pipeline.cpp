#include "recovery/hash_pipeline.h"

#include <stdexcept>

namespace quarvel::recovery {

namespace {

// Bytes copied in and not yet hashed by both threads: enough to ride out an
// uneven moment, small beside the recovery slices themselves.
constexpr size_t kMostWaiting = size_t{24} << 20;

}  // namespace

HashPipeline::HashPipeline(size_t files, uint64_t sliceSize)
    : whole_(files), fed_(files, false) {
    for (size_t i = 0; i < files; ++i) slices_.push_back(std::make_unique<SliceHasher>(sliceSize));
    wholeThread_ = std::thread([this] { runWhole(); });
    sliceThread_ = std::thread([this] { runSlices(); });
}

HashPipeline::~HashPipeline() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        closing_ = true;
    }
    changed_.notify_all();
    if (wholeThread_.joinable()) wholeThread_.join();
    if (sliceThread_.joinable()) sliceThread_.join();
}

void HashPipeline::push(Shared chunk) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return bytesWaiting_ < kMostWaiting || failure_ || stopped_; });
    if (failure_) std::rethrow_exception(failure_);
    // Each thread takes its own turn at the chunk; it counts as waiting until
    // both have.
    bytesWaiting_ += 2 * chunk->bytes.size();
    wholeQueue_.push_back(chunk);
    sliceQueue_.push_back(std::move(chunk));
    lock.unlock();
    changed_.notify_all();
}

void HashPipeline::feed(size_t file, const uint8_t* data, size_t length) {
    if (file >= fed_.size()) throw std::out_of_range("no such file to hash");
    if (length == 0) return;
    fed_[file] = true;
    auto chunk = std::make_shared<Chunk>();
    chunk->file = file;
    {
        std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            chunk->bytes = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    chunk->bytes.assign(data, data + length);
    push(std::move(chunk));
}

template <class Work>
void HashPipeline::consume(std::deque<Shared>& queue, Work&& work) {
    try {
        for (;;) {
            Shared chunk;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return !queue.empty() || closing_; });
                if (stopped_ || queue.empty()) return;
                chunk = queue.front();
                queue.pop_front();
            }
            work(*chunk);
            {
                std::lock_guard lock(mutex_);
                bytesWaiting_ -= chunk->bytes.size();
                if (--chunk->turnsLeft == 0) spare_.push_back(std::move(chunk->bytes));
            }
            changed_.notify_all();
        }
    } catch (...) {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
        changed_.notify_all();
    }
}

void HashPipeline::runWhole() {
    consume(wholeQueue_,
            [this](const Chunk& chunk) { whole_[chunk.file].update(chunk.bytes.data(), chunk.bytes.size()); });
}

void HashPipeline::runSlices() {
    consume(sliceQueue_,
            [this](const Chunk& chunk) { slices_[chunk.file]->update(chunk.bytes.data(), chunk.bytes.size()); });
}

std::vector<std::optional<FileHashes>> HashPipeline::finish() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    wholeThread_.join();
    sliceThread_.join();
    if (failure_) std::rethrow_exception(failure_);
    std::vector<std::optional<FileHashes>> hashes(fed_.size());
    for (size_t i = 0; i < fed_.size(); ++i) {
        if (!fed_[i]) continue;
        FileHashes& h = hashes[i].emplace();
        whole_[i].finish(h);
        slices_[i]->finish(h);
    }
    return hashes;
}

}  // namespace quarvel::recovery
