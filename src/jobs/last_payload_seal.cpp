#include "jobs/last_payload_seal.h"

#include <algorithm>
#include <cstring>

#include "jobs/payload_stream.h"

namespace quarvel {

namespace {

// The clear bytes between the read and the write, sealed and written a chunk of the true length
// at a time; the write never passes the read, so the file is rewritten in place.
class Restager {
public:
    Restager(DiskFile& file, ChunkWork cut, size_t cutChunk, size_t room)
        : file_(file), cut_(std::move(cut)), cutChunk_(cutChunk) {
        block_.reserve(room);
    }
    uint8_t* end() { return block_.data() + held_; }
    void grew(size_t count) { held_ += count; }
    // Writes every whole chunk held, and with all the rest as well.
    bool flush(bool all) {
        while (held_ >= cutChunk_ || (all && held_ > 0)) {
            const size_t count = std::min(held_, cutChunk_);
            cut_(block_.data(), count, at_);
            if (!file_.seek(static_cast<int64_t>(at_)) || file_.write(block_.data(), count) != static_cast<int64_t>(count))
                return false;
            std::memmove(block_.data(), block_.data() + count, held_ - count);
            held_ -= count;
            at_ += count;
        }
        return true;
    }

private:
    DiskFile& file_;
    ChunkWork cut_;
    size_t cutChunk_;
    TransferBlock block_;
    size_t held_ = 0;
    uint64_t at_ = 0;
};

// Protects the payload again at its true length, as FinishCutPayload says.
bool RestageCutPayload(DiskFile& file, uint64_t written, std::span<const uint8_t> tail, PayloadProtection& protection,
                       int32_t number, uint64_t fullLength) {
    // What the reading thread took into the payload's CRC-32 stays taken: these pass over a scratch one.
    Crc32 scratch{};
    const ChunkWork unprotectFull = protection.unprotect(fullLength, scratch);
    const uint64_t cutLength = written + tail.size();
    const size_t fullChunk = ChunkLength(protection.alignment(fullLength));
    const size_t cutChunk = ChunkLength(protection.alignment(cutLength));
    // Less than a chunk of either length is held between flushes; the tail is less than a full chunk.
    Restager stage(file, protection.protect(number, cutLength, scratch), cutChunk,
                   cutChunk + std::max(fullChunk, tail.size()));
    for (uint64_t at = 0; at < written;) {
        const size_t count = static_cast<size_t>(std::min<uint64_t>(fullChunk, written - at));
        if (!file.seek(static_cast<int64_t>(at)) || file.read(stage.end(), count) != static_cast<int64_t>(count))
            return false;
        unprotectFull(stage.end(), count, at);
        stage.grew(count);
        at += count;
        if (!stage.flush(false)) return false;
    }
    std::memcpy(stage.end(), tail.data(), tail.size());
    stage.grew(tail.size());
    return stage.flush(true);
}

}  // namespace

bool FinishCutPayload(DiskFile& file, uint64_t written, std::span<const uint8_t> tail, PayloadProtection& protection,
                      int32_t number, uint64_t fullLength) {
    if (protection.protectsByLength()) return RestageCutPayload(file, written, tail, protection, number, fullLength);
    return file.write(tail.data(), tail.size()) == static_cast<int64_t>(tail.size());
}

}  // namespace quarvel
