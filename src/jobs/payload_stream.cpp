/*
 * Moves a payload from a file to a sink in chunks, each passing the work, the hook and the sink in
 * that order. A payload of one chunk runs wholly on the caller's thread; a longer one is read
 * through a ReadAhead, whose chunks the loop takes one by one. The count of bytes moved doubles as
 * the offset given to the hook, so it grows only once the sink has taken a chunk.
 */
#include "jobs/payload_stream.h"

#include <algorithm>

#include "common/job_cancel.h"
#include "common/read_ahead.h"

namespace quarvel {

size_t ChunkLength(size_t alignment) {
    // Alignment 0 gives 1, so a chunk is never empty; an alignment of kTransferChunk or more is
    // itself the chunk, since no shorter one would keep to it.
    if (alignment == 0 || alignment >= kTransferChunk) return std::max<size_t>(alignment, 1);
    // Rounds down to a multiple: alignment 3000 gives 341 * 3000 = 1023000.
    return kTransferChunk / alignment * alignment;
}

bool FileSink::take(const uint8_t* data, size_t length) {
    return file_.write(data, length) == static_cast<int64_t>(length);
}

bool DiscardSink::take(const uint8_t*, size_t) { return true; }

namespace {

// Works on one chunk as it arrived: false when the stream ends here (cut short, not taken).
bool TakeChunk(uint8_t* data, size_t wanted, int64_t got, const ChunkHook& hook, PayloadSink& sink,
               StreamResult& result) {
    if (got < 0 || static_cast<size_t>(got) != wanted) return false;
    if (hook) hook(data, wanted, result.moved);
    if (!sink.take(data, wanted)) return false;
    result.moved += wanted;
    return true;
}

// A payload of a single chunk: nothing to overlap, so no thread is worth starting.
StreamResult StreamOneChunk(DiskFile& from, uint64_t length, TransferBlock& block, const PayloadSteps& steps,
                            PayloadSink& sink) {
    StreamResult result;
    if (length == 0) {
        result.complete = true;
        return result;
    }
    if (JobCancelRequested()) {
        result.cancelled = true;
        return result;
    }
    const auto wanted = static_cast<int32_t>(length);
    const int32_t got = ReadBlock(from, block, wanted);
    // A short read is left unworked, and TakeChunk then rejects it before the hook or the sink
    // sees it.
    if (got == wanted && steps.work) steps.work(block.data(), static_cast<size_t>(wanted), 0);
    result.complete = TakeChunk(block.data(), static_cast<size_t>(wanted), got, steps.hook, sink, result);
    block.setFilled(0);
    return result;
}

}  // namespace

StreamResult StreamPayload(ReadAhead& ahead, uint64_t length, const ChunkHook& hook, PayloadSink& sink,
                           ReadAhead::Chunk* cutShort) {
    StreamResult result;
    ReadAhead::Chunk chunk;
    while (result.moved < length) {
        if (JobCancelRequested()) {
            result.cancelled = true;
            return result;
        }
        if (!ahead.next(chunk)) return result;
        // A failed read (got below 0) is not handed over: it falls through to TakeChunk, which
        // ends the stream.
        if (cutShort && chunk.got >= 0 && !chunk.whole()) {
            *cutShort = chunk;
            return result;
        }
        if (!TakeChunk(chunk.data, chunk.wanted, chunk.got, hook, sink, result)) return result;
    }
    result.complete = true;
    return result;
}

StreamResult StreamPayload(DiskFile& from, uint64_t length, size_t chunkLength, TransferBlock& block,
                           const PayloadSteps& steps, PayloadSink& sink) {
    if (length <= chunkLength) return StreamOneChunk(from, length, block, steps, sink);
    // Reserved before the span is taken, as the ring must have its full room while the reading
    // thread fills it.
    block.reserve(ReadAhead::RingBytes(chunkLength));
    ReadAhead ahead(length, chunkLength, FileReader(from), std::span(block.data(), ReadAhead::RingBytes(chunkLength)),
                    kReadAheadSlots, steps.work);
    return StreamPayload(ahead, length, steps.hook, sink);
}

ReadAhead::Reader FileReader(DiskFile& from) {
    // Holds the file by reference, so the file must outlive the reader.
    return [&from](uint8_t* data, size_t count) { return from.read(data, count); };
}

}  // namespace quarvel
