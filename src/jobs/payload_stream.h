#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "common/read_ahead.h"
#include "files/disk_file.h"

namespace quarvel {

// Payloads move in chunks of at most this size, so memory stays flat whatever the size of a
// diced file, and a member of any length is safe to read. About 1 MB keeps the system calls few
// (each costs much on a virtual machine; chunks of 256 KB and 512 KB made a sealed restore 1.4
// times as long) while the CRC-32 and the seal still find it in the cache of the core that just
// read it. Not a power of two: writes of 512 KiB
// or 1 MiB at aligned offsets let Linux allocate large page-cache folios, at times far slower
// to get, and a dice then ran up to three times as long as split (bench/run-bench).
constexpr size_t kTransferChunk = 1024000;

// The largest chunk within kTransferChunk that starts and ends on the scrambler's alignment.
size_t ChunkLength(size_t alignment);

// Takes each chunk a stream delivers, only bytes a read delivered; false when it could not take
// them all.
class PayloadSink {
public:
    virtual ~PayloadSink() = default;
    virtual bool take(const uint8_t* data, size_t length) = 0;
};

// Writes each chunk at the file's position.
class FileSink : public PayloadSink {
public:
    explicit FileSink(DiskFile& file) : file_(file) {}
    bool take(const uint8_t* data, size_t length) override;

private:
    DiskFile& file_;
};

// Lets each chunk go, for a check that writes nothing.
class DiscardSink : public PayloadSink {
public:
    bool take(const uint8_t* data, size_t length) override;
};

// Sees, and may change, each chunk before the sink takes it, on the job's thread; regionOffset
// is where the chunk lies within the payload.
using ChunkHook = std::function<void(uint8_t* data, size_t length, uint64_t regionOffset)>;

// What is done to a payload's chunks between the read and the hook: the work that wants the
// bytes while they are fresh (a CRC-32, a seal), done by the reading thread where there is one.
struct PayloadSteps {
    ChunkWork work;
    ChunkHook hook;
};

struct StreamResult {
    uint64_t moved = 0;      // bytes read and taken by the sink
    bool complete = false;   // every byte of the payload arrived and was taken
    bool cancelled = false;  // the job was asked to stop (common/job_cancel.h) before the end
};

// Moves length bytes from the file's position to the sink, chunkLength at a time: the next
// chunks are read, and worked on, on a thread of their own (common/read_ahead.h) while the hook
// and the sink take the one before, and no byte past the payload is read. The ring of chunks
// lives in block, so that a job reuses it from one payload to the next; a payload of one chunk
// goes through block on the caller's thread, work and hook alike. A chunk cut short ends the stream unseen: the payload is
// incomplete then, and a partial chunk would no longer line up with the scrambler. A request to
// cancel the job ends it before the next chunk. Why a read or a write failed is kept by the files
// (DiskFile::error), to be looked at once this returns: the reading thread has ended then.
StreamResult StreamPayload(DiskFile& from, uint64_t length, size_t chunkLength, TransferBlock& block,
                           const PayloadSteps& steps, PayloadSink& sink);

// The same for a payload of a stream read ahead already, which may run on past this payload
// into the next: its chunks must line up with the payload (a ReadSegment of the same length and
// chunk length, which carries the payload's work). The reading thread goes on; the file's error may be looked at once a chunk came
// short (the stream ended), or after the ReadAhead is gone. With cutShort given, a chunk that came
// short of its length without failing (the end of a stream of unknown length) is put there untaken
// and unworked, for the caller to finish the payload with; it is the caller's until the next chunk.
StreamResult StreamPayload(ReadAhead& ahead, uint64_t length, const ChunkHook& hook, PayloadSink& sink,
                           ReadAhead::Chunk* cutShort = nullptr);

// Reads the file from its position, for a ReadAhead; a failure is kept by the file.
ReadAhead::Reader FileReader(DiskFile& from);

}  // namespace quarvel
