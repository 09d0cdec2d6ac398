/*
 * Moves a payload of known length from a file to a sink, one block at a time. Each chunk is read,
 * shown to the hook, which may change it in place, and then handed to the sink. A cancel, a short
 * read or a refusing sink ends the move with complete unset, and moved counts only chunks the sink
 * took.
 */
#include "dicer/payload_stream.h"

#include <algorithm>

#include "common/job_cancel.h"

namespace quarvel {

// Rounds the chunk down to a multiple of alignment: were kTransferChunk 1000, an alignment of 300
// would give 900. A larger alignment becomes the chunk itself, and 0 gives 1, so StreamPayload
// always advances.
size_t ChunkLength(size_t alignment) {
    if (alignment == 0 || alignment >= kTransferChunk) return std::max<size_t>(alignment, 1);
    return kTransferChunk / alignment * alignment;
}

bool FileSink::take(TransferBlock& block) {
    const auto count = static_cast<int32_t>(block.filled());
    return WriteBlock(file_, block, count) == count;
}

bool DiscardSink::take(TransferBlock& block) {
    block.setFilled(0);
    return true;
}

StreamResult StreamPayload(DiskFile& from, uint64_t length, size_t chunkLength, TransferBlock& block,
                           const ChunkHook& hook, PayloadSink& sink) {
    StreamResult result;
    while (result.moved < length) {
        if (JobCancelRequested()) {
            result.cancelled = true;
            return result;
        }
        const auto wanted = static_cast<int32_t>(std::min<uint64_t>(chunkLength, length - result.moved));
        const int32_t got = ReadBlock(from, block, wanted);
        if (got != wanted) {
            block.setFilled(0);
            return result;
        }
        if (hook) hook(block.data(), static_cast<size_t>(got), result.moved);
        if (!sink.take(block)) return result;
        result.moved += static_cast<uint64_t>(got);
    }
    result.complete = true;
    return result;
}

}  // namespace quarvel
