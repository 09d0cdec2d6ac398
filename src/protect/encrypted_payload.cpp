#include "protect/encrypted_payload.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "protect/age_file.h"

namespace quarvel {

namespace {

// Hands out the age file of the source's bytes, sealing a chunk whenever the one before is given
// out; a source read that fails or comes short ends the stream short, as the source's own would.
// A source of kStreamLength bytes is a stream whose end its reads show: a full chunk is sealed as
// the last only once the next read finds nothing more, the byte it found kept for the next chunk.
class AgeStream {
public:
    AgeStream(std::shared_ptr<AgeEncryptor> encryptor, ReadAhead::Reader source, uint64_t sourceLength)
        : encryptor_(std::move(encryptor)), source_(std::move(source)), left_(sourceLength),
          plain_(kAgeChunkLength), sealed_(kAgeChunkLength + kAgeTagLength) {}

    int64_t read(uint8_t* out, size_t count) {
        size_t given = 0;
        const std::span<const uint8_t> header = encryptor_->header();
        while (given < count) {
            if (headerAt_ < header.size()) {
                const size_t n = std::min(count - given, header.size() - headerAt_);
                std::memcpy(out + given, header.data() + headerAt_, n);
                headerAt_ += n, given += n;
                continue;
            }
            if (sealedAt_ == sealedEnd_ && (sealedLast_ || !sealNext())) break;
            const size_t n = std::min(count - given, sealedEnd_ - sealedAt_);
            std::memcpy(out + given, sealed_.data() + sealedAt_, n);
            sealedAt_ += n, given += n;
        }
        if (given == 0 && failed_) return -1;
        return static_cast<int64_t>(given);
    }

private:
    bool sealNext() {
        if (left_ == kStreamLength) return sealNextOfStream();
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left_, kAgeChunkLength));
        const int64_t got = wanted == 0 ? 0 : source_(plain_.data(), wanted);
        if (got < 0 || static_cast<size_t>(got) != wanted) {
            failed_ = got < 0;
            return false;
        }
        left_ -= wanted;
        seal(wanted, left_ == 0);
        return true;
    }
    bool sealNextOfStream() {
        const size_t kept = peeked_ ? 1 : 0;
        if (peeked_) plain_[0] = peek_;
        const int64_t got = source_(plain_.data() + kept, kAgeChunkLength - kept);
        if (got < 0) return failed_ = true, false;
        const size_t count = kept + static_cast<size_t>(got);
        peeked_ = false;
        if (count == kAgeChunkLength) {
            const int64_t more = source_(&peek_, 1);
            if (more < 0) return failed_ = true, false;
            peeked_ = more == 1;
        }
        seal(count, !peeked_);
        return true;
    }
    void seal(size_t count, bool last) {
        sealedLast_ = last;
        encryptor_->sealChunk(plain_.data(), count, sealedLast_, sealed_.data());
        sealedAt_ = 0;
        sealedEnd_ = count + kAgeTagLength;
    }

    std::shared_ptr<AgeEncryptor> encryptor_;
    ReadAhead::Reader source_;
    uint64_t left_;  // source bytes not yet sealed
    std::vector<uint8_t> plain_;
    std::vector<uint8_t> sealed_;
    size_t headerAt_ = 0;
    size_t sealedAt_ = 0;
    size_t sealedEnd_ = 0;
    bool sealedLast_ = false;
    bool failed_ = false;
    uint8_t peek_ = 0;     // a stream's byte read past a full chunk, the next chunk's first
    bool peeked_ = false;
};

class Encrypting : public PayloadProtection {
public:
    Encrypting(const SecretBytes& passphrase, int workFactor, uint64_t sourceLength)
        : encryptor_(std::make_shared<AgeEncryptor>(passphrase, workFactor)), workFactor_(workFactor),
          sourceLength_(sourceLength) {}

    Protection kind() const override { return Protection::Encrypt; }
    uint64_t payloadLength(uint64_t sourceLength) const override { return AgeFileLength(sourceLength, workFactor_); }
    uint64_t sourceLength(uint64_t payloadLength) const override {
        return AgePlaintextLength(payloadLength, AgeHeaderLength(workFactor_)).value_or(0);
    }
    ReadAhead::Reader payloadReader(ReadAhead::Reader source) override {
        auto stream = std::make_shared<AgeStream>(encryptor_, std::move(source), sourceLength_);
        return [stream](uint8_t* data, size_t count) { return stream->read(data, count); };
    }

private:
    std::shared_ptr<AgeEncryptor> encryptor_;
    int workFactor_;
    uint64_t sourceLength_;
};

class EncryptedReader : public PayloadProtection {
public:
    Protection kind() const override { return Protection::Encrypt; }
};

}  // namespace

std::unique_ptr<PayloadProtection> EncryptingPayload(const SecretBytes& passphrase, int workFactor,
                                                     uint64_t sourceLength) {
    return std::make_unique<Encrypting>(passphrase, workFactor, sourceLength);
}

std::unique_ptr<PayloadProtection> EncryptedPayloadReader() { return std::make_unique<EncryptedReader>(); }

}  // namespace quarvel
