#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace quarvel {

// Work the reading thread does on each whole chunk of a segment right after reading it, while
// the bytes are still in its core's cache (a CRC-32, a seal): the job's thread then only has to
// pass the chunk on. offset is where the chunk lies within its segment.
using ChunkWork = std::function<void(uint8_t* data, size_t length, uint64_t offset)>;

// A stretch of the stream read in chunks of chunkLength (the last one shorter): a chunk never
// reaches from one segment into the next. work, when given, is done on each of its whole chunks
// before the chunk is handed over; a chunk read short is handed over as it came.
struct ReadSegment {
    uint64_t length = 0;
    size_t chunkLength = 0;
    ChunkWork work;
};

// How many chunks the reading thread may hold ahead of the one being worked on. Four chunks of
// about 1 MB keep both cores busy when reading and writing take turns unevenly, and stay far
// below the memory a job may use.
constexpr size_t kReadAheadSlots = 4;

// Reads a stream ahead on a thread of its own, into a small ring of chunks, while the caller
// works on (writes) the chunk before; a segment's work (checksum, seal) is done by the reading
// thread right after each read. The chunks come in order, each of
// min(chunkLength, what is left of length) bytes; a chunk read short (end of file, failed read)
// is the last one. The ring lives in memory the caller lends, reused from one stream to the next:
// fresh memory for every stream costs more in page faults than reading ahead gains. The reading
// thread is started by the constructor and always joined by the destructor, also when the caller
// stops early (a failed write, a cancelled job): so whatever it touched (the file and its error)
// is safe to look at once the ReadAhead is gone. One thread can serve a whole job, file after
// file (append): a thread started per file waits to be scheduled each time, which on a busy
// machine costs more than the overlap gains.
class ReadAhead {
public:
    // Reads up to count bytes into data, on the reading thread only: the number read (fewer at
    // the end of the file), or -1 when the read failed. An exception it (or a segment's work)
    // throws comes out of next() on the caller's thread, in its place in the stream.
    using Reader = std::function<int64_t(uint8_t* data, size_t count)>;

    struct Chunk {
        uint8_t* data = nullptr;  // the caller's until the next call of next()
        size_t wanted = 0;        // what was asked for
        int64_t got = 0;          // what the read delivered; -1 for a failed read
        bool whole() const { return got >= 0 && static_cast<size_t>(got) == wanted; }
    };

    // memory: room for the ring, ideally RingBytes(chunkLength); it holds at least one chunk (of
    // min(chunkLength, length) bytes), and as many more, up to slotCount, as fit.
    ReadAhead(uint64_t length, size_t chunkLength, Reader reader, std::span<uint8_t> memory,
              size_t slotCount = kReadAheadSlots, ChunkWork work = {})
        : ReadAhead(std::vector<ReadSegment>{{length, chunkLength, std::move(work)}}, std::move(reader), memory, slotCount) {}
    // The segments one after the other, as one stream; each chunk as long as the longest.
    ReadAhead(std::vector<ReadSegment> segments, Reader reader, std::span<uint8_t> memory,
              size_t slotCount = kReadAheadSlots);
    // A stream of parts appended as the caller comes to them, each read by its own reader, in
    // chunks of at most slotBytes.
    ReadAhead(size_t slotBytes, std::span<uint8_t> memory, size_t slotCount = kReadAheadSlots);
    // Queues a part: once the chunks before it are read, the thread reads it with reader. The
    // caller keeps what reader reads from until every chunk of the part is handed over, or the
    // ReadAhead is gone. Only on a ReadAhead made by the constructor above.
    void append(ReadSegment segment, Reader reader);
    // The memory a ring of slotCount chunks takes.
    static size_t RingBytes(size_t chunkLength, size_t slotCount = kReadAheadSlots) { return chunkLength * slotCount; }
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Hands the last chunk back and gives the next one, waiting for it; false once the stream
    // has ended (every byte delivered, or the last chunk was short).
    bool next(Chunk& chunk);

private:
    struct Slot {
        uint8_t* data = nullptr;
        size_t wanted = 0;
        int64_t got = 0;
    };

    struct Part {
        ReadSegment segment;
        Reader reader;
    };

    void start(size_t slotBytes, std::span<uint8_t> memory, size_t slotCount, uint64_t chunks);
    void readAll();
    // Reads every chunk in turn until every part is read, a read comes short or stop is set.
    void readChunks();
    // Reads the chunks of one part; false when one came short or stop was set.
    bool readPart(const Part& part, uint64_t& index);

    std::vector<Slot> slots_;
    size_t slotBytes_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Part> parts_;  // appended, not yet begun
    bool complete_ = false;   // no more parts come
    uint64_t filled_ = 0;     // chunks read so far
    uint64_t handedOut_ = 0;  // chunks given to the caller so far
    uint64_t released_ = 0;   // chunks the caller has handed back, whose slots may be read into
    bool readerDone_ = false; // no more chunks will come
    bool stop_ = false;       // the caller wants no more
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace quarvel
