/*
 * Turns an encrypted payload, arriving in pieces of any length, into authenticated plaintext for
 * the next sink. Bytes past the header gather in sealed_ across calls until a chunk is full or the
 * payload ends; openChunk then opens it into opened_ and passes it on.
 */
#include "jobs/decrypting_sink.h"

#include <algorithm>
#include <cstring>

#include "format/diced_header.h"

namespace quarvel {

DecryptingSink::DecryptingSink(AgeDecryptor& decryptor, uint64_t payloadLength, PayloadSink& out)
    : decryptor_(decryptor), payloadLength_(payloadLength), out_(out), chunkStart_(decryptor.headerLength()),
      sealed_(kAgeChunkLength + kAgeTagLength), opened_(kAgeChunkLength) {}

bool DecryptingSink::take(const uint8_t* data, size_t length) {
    // Once the stream has ended or failed, further bytes are refused, and only an empty call
    // succeeds.
    if (failedAt_ || ended_) return length == 0;
    const uint64_t header = decryptor_.headerLength();
    while (length > 0) {
        if (taken_ < header) {  // the header was read and checked when the decryptor was opened
            const size_t skip = static_cast<size_t>(std::min<uint64_t>(length, header - taken_));
            taken_ += skip, data += skip, length -= skip;
            continue;
        }
        const size_t n = std::min(length, sealed_.size() - gathered_);
        std::memcpy(sealed_.data() + gathered_, data, n);
        gathered_ += n, taken_ += n, data += n, length -= n;
        // The last chunk may be shorter than the buffer, so reaching payloadLength_ opens it too.
        if ((gathered_ == sealed_.size() || taken_ == payloadLength_) && !openChunk()) return false;
    }
    return true;
}

// A chunk is the last when the payload ends with it; the age file's own flag must agree.
bool DecryptingSink::openChunk() {
    const bool last = taken_ == payloadLength_;
    if (gathered_ < kAgeTagLength || !decryptor_.openChunk(sealed_.data(), gathered_, last, opened_.data())) {
        failedAt_ = chunkStart_;
        return false;
    }
    const size_t count = gathered_ - kAgeTagLength;
    // A refusal by out_ leaves failedAt_ unset, which tells it apart from a chunk that failed
    // authentication.
    if (!out_.take(opened_.data(), count)) return false;
    plaintext_ += count;
    chunkStart_ += gathered_;
    gathered_ = 0;
    ended_ = last;
    return true;
}

int32_t MemberHolding(uint64_t payloadOffset, uint64_t diceSize) {
    if (diceSize == 0) return 1;
    // Adding the header turns a payload offset into a position in the joined files: with diceSize
    // 1000, offset 1000 - kDicedHeaderSize gives 1000 / 1000 + 1 = 2, the first byte of diced file
    // 2.
    return static_cast<int32_t>((payloadOffset + kDicedHeaderSize) / diceSize + 1);
}

}  // namespace quarvel
