#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "jobs/payload_stream.h"
#include "protect/age_file.h"

namespace quarvel {

// Takes an encrypted set's payload (one age file of payloadLength bytes) as the join hands it
// over and hands on to out only what authenticated: each chunk is opened whole before a byte of
// it is passed on, and the last is the one flagged last. A chunk that fails ends the stream.
class DecryptingSink : public PayloadSink {
public:
    DecryptingSink(AgeDecryptor& decryptor, uint64_t payloadLength, PayloadSink& out);
    bool take(const uint8_t* data, size_t length) override;

    // Every chunk opened and passed on, the last one flagged as the end.
    bool whole() const { return ended_ && !failedAt_; }
    // Where in the payload the chunk that failed authentication starts.
    std::optional<uint64_t> failedAt() const { return failedAt_; }
    uint64_t plaintext() const { return plaintext_; }

private:
    bool openChunk();

    AgeDecryptor& decryptor_;
    uint64_t payloadLength_;
    PayloadSink& out_;
    uint64_t taken_ = 0;       // payload bytes taken, the header's included
    uint64_t chunkStart_ = 0;  // where the chunk being gathered starts in the payload
    std::vector<uint8_t> sealed_;
    std::vector<uint8_t> opened_;
    size_t gathered_ = 0;
    uint64_t plaintext_ = 0;
    bool ended_ = false;
    std::optional<uint64_t> failedAt_;
};

// Which diced file holds byte payloadOffset of the payload of a set whose diced files are
// diceSize bytes long (diced file 1's header before its payload).
int32_t MemberHolding(uint64_t payloadOffset, uint64_t diceSize);

}  // namespace quarvel
