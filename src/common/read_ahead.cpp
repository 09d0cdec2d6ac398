/*
 * Runs a reading thread and its caller around a ring of slots. Chunk number index lives in slot
 * index % slots_.size(), and three counters under mutex_ say whose it is: readPart fills a slot
 * and raises filled_, next() hands it out and raises handedOut_, and the following next() raises
 * released_, which frees it for reading. The chunks' bytes are touched outside the lock, since the
 * counters give a slot to one side at a time.
 */
#include "common/read_ahead.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace quarvel {

ReadAhead::ReadAhead(std::vector<ReadSegment> segments, Reader reader, std::span<uint8_t> memory, size_t slotCount) {
    uint64_t chunks = 0;
    size_t slotBytes = 1;
    for (ReadSegment& segment : segments) {
        segment.chunkLength = std::max<size_t>(segment.chunkLength, 1);
        // Rounded up: 10 bytes in chunks of 4 make 2 + 1 = 3 chunks.
        chunks += segment.length / segment.chunkLength + (segment.length % segment.chunkLength != 0 ? 1 : 0);
        slotBytes = std::max(slotBytes, static_cast<size_t>(std::min<uint64_t>(segment.chunkLength, segment.length)));
        parts_.push_back(Part{segment, reader});
    }
    complete_ = true;
    start(slotBytes, memory, slotCount, chunks);
}

ReadAhead::ReadAhead(size_t slotBytes, std::span<uint8_t> memory, size_t slotCount) {
    // complete_ stays false here, so with the queue empty the thread waits for another part until
    // the destructor sets stop_.
    start(std::max<size_t>(slotBytes, 1), memory, slotCount, std::numeric_limits<uint64_t>::max());
}

void ReadAhead::start(size_t slotBytes, std::span<uint8_t> memory, size_t slotCount, uint64_t chunks) {
    if (memory.size() < slotBytes) throw std::invalid_argument("no room for a chunk to read ahead into");
    const uint64_t fit = std::min<uint64_t>({std::max<size_t>(slotCount, 1), memory.size() / slotBytes, std::max<uint64_t>(chunks, 1)});
    slots_.resize(static_cast<size_t>(fit));
    slotBytes_ = slotBytes;
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = memory.data() + i * slotBytes;
    // Started last, since the thread uses slots_ without the lock to find its chunks.
    thread_ = std::thread([this] { readAll(); });
}

void ReadAhead::append(ReadSegment segment, Reader reader) {
    // A longer chunk would overrun its slot, and one of 0 bytes would never advance through the
    // part.
    segment.chunkLength = std::clamp<size_t>(segment.chunkLength, 1, slotBytes_);
    {
        std::lock_guard lock(mutex_);
        parts_.push_back(Part{segment, std::move(reader)});
    }
    changed_.notify_all();
}

ReadAhead::~ReadAhead() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ReadAhead::readAll() {
    try {
        readChunks();
    } catch (...) {
        std::lock_guard lock(mutex_);
        // Stored before readerDone_ is set, so that next(), woken by it, finds the exception.
        failure_ = std::current_exception();
    }
    {
        std::lock_guard lock(mutex_);
        readerDone_ = true;
    }
    changed_.notify_all();
}

void ReadAhead::readChunks() {
    uint64_t index = 0;
    for (;;) {
        Part part;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stop_ || !parts_.empty() || complete_; });
            if (stop_ || parts_.empty()) return;
            part = std::move(parts_.front());
            parts_.pop_front();
        }
        if (!readPart(part, index)) return;
    }
}

bool ReadAhead::readPart(const Part& part, uint64_t& index) {
    const ReadSegment& segment = part.segment;
    for (uint64_t at = 0; at < segment.length; ++index) {
        {
            // The slot of chunk index is free once the caller has handed back the chunk that held
            // it before; the chunk the caller works on is never written.
            std::unique_lock lock(mutex_);
            // With 4 slots and released_ at 2, chunk 5 may be read; chunk 6 waits until released_
            // is 3.
            changed_.wait(lock, [&] { return stop_ || index < released_ + slots_.size(); });
            if (stop_) return false;
        }
        Slot& slot = slots_[index % slots_.size()];
        slot.wanted = static_cast<size_t>(std::min<uint64_t>(segment.chunkLength, segment.length - at));
        slot.got = part.reader(slot.data, slot.wanted);
        const bool whole = slot.got >= 0 && static_cast<size_t>(slot.got) == slot.wanted;
        if (whole && segment.work) segment.work(slot.data, slot.wanted, at);
        {
            std::lock_guard lock(mutex_);
            // A short chunk counts too, so that the caller gets to see it before the stream ends.
            ++filled_;
        }
        changed_.notify_all();
        if (!whole) return false;
        at += slot.wanted;
    }
    return true;
}

bool ReadAhead::next(Chunk& chunk) {
    std::unique_lock lock(mutex_);
    // The chunk before is handed back by asking for this one.
    const uint64_t index = handedOut_;
    if (released_ < index) {
        released_ = index;
        changed_.notify_all();
    }
    // The slot still holds the last chunk here: the reader can't see the new released_ until the
    // lock is let go.
    if (index > 0) {
        const Slot& last = slots_[(index - 1) % slots_.size()];
        if (last.got < 0 || static_cast<size_t>(last.got) != last.wanted) return false;
    }
    // Chunks read before an exception still come out first; the exception is then thrown once, and
    // later calls return false.
    changed_.wait(lock, [&] { return filled_ > index || readerDone_; });
    if (filled_ <= index) {
        // The reader ended without this chunk: either the stream is over, or it threw.
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
        return false;
    }
    ++handedOut_;
    lock.unlock();
    Slot& slot = slots_[index % slots_.size()];
    chunk = Chunk{slot.data, slot.wanted, slot.got};
    return true;
}

}  // namespace quarvel
