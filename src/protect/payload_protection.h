#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/read_ahead.h"
#include "format/crc32.h"
#include "format/diced_header.h"
#include "format/job_state.h"

namespace quarvel {

// What a kind of protection tells the jobs that move a set's payload: how long the payload is for
// a source, the chunks it must move in, and what the reading thread does to each chunk, dicing and
// restoring. A kind that protects each diced file on its own (the scrambler) works chunk by chunk
// in protect and unprotect; a kind whose payload is one stream of its own (an age file) makes it
// in payloadReader as the source is read, and leaves the chunks as they are.
class PayloadProtection {
public:
    virtual ~PayloadProtection() = default;
    virtual Protection kind() const = 0;

    // The whole payload's length (every diced file's payload together) for a source of this many
    // bytes: the same unless the payload is a format of its own around the source.
    virtual uint64_t payloadLength(uint64_t sourceLength) const { return sourceLength; }
    // The source's length whose payload is payloadLength bytes long: what a stream's end settles.
    virtual uint64_t sourceLength(uint64_t payloadLength) const { return payloadLength; }
    // Whether a diced file's payload is protected according to its length: a stream's last diced
    // file, cut where the stream ends, is then protected again at its true length.
    virtual bool protectsByLength() const { return false; }
    // A diced file's payload of memberPayload bytes moves in chunks that start and end on this
    // many bytes (but the last).
    virtual size_t alignment(uint64_t /*memberPayload*/) { return 1; }

    // Dicing: the stream the payload is read from, made of the source's.
    virtual ReadAhead::Reader payloadReader(ReadAhead::Reader source) { return source; }
    // Dicing: the reading thread's work on each chunk of diced file number's payload, of
    // memberPayload bytes, as read from payloadReader: protects it in place, and takes into
    // payloadCrc the bytes the header's TotalCrc covers. By default the chunk moves as it is.
    virtual ChunkWork protect(int32_t number, uint64_t memberPayload, Crc32& payloadCrc);
    // Dicing: the header's PasswordCheck, once every chunk was protected, for a set of the kind
    // largeSet tells (a stream's is known only at its end).
    virtual uint32_t passwordCheck(bool /*largeSet*/) const { return 0; }

    // Restoring: the reading thread's work on each chunk of a diced file's payload as read from
    // the set: unprotects it in place where a diced file is protected on its own, and takes into
    // payloadCrc the bytes the header's TotalCrc covers.
    virtual ChunkWork unprotect(uint64_t memberPayload, Crc32& payloadCrc);
};

// The payload as the source's bytes.
std::unique_ptr<PayloadProtection> PlainPayload();
// Each diced file's payload scrambled with password (single-byte characters) on its own, keeping
// its length.
std::unique_ptr<PayloadProtection> ScrambledPayload(const std::string& password);
// The source length of a stream, known only at its end.
constexpr uint64_t kStreamLength = UINT64_MAX;

// The payload's length a dice of state makes of a source of sourceLength bytes, known before any
// key is derived: what the plan counts diced files by.
int64_t PlannedPayloadSize(const JobState& state, int64_t sourceLength);

// The protection a dice of state gives its set (ChosenProtection): CurrentPassword scrambles,
// Passphrase encrypts, its key derived here (slow by design). A stream's source has no length
// before its end: its last chunk is the one its end shows.
std::unique_ptr<PayloadProtection> ProtectionForDice(const JobState& state, bool stream = false);
// The protection of the opened set of state (its header's), for reading it back; password
// unscrambles a scrambled set. An encrypted set's chunks are authenticated after the join.
std::unique_ptr<PayloadProtection> ProtectionForReading(const JobState& state, const std::string& password);

}  // namespace quarvel
