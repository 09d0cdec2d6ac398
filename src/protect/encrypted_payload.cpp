#include "protect/encrypted_payload.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "protect/age_file.h"

namespace quarvel {

namespace {

ChunkWork TakeCrc(Crc32& crc) {
    return [&crc](uint8_t* data, size_t count, uint64_t) { crc.update(data, count); };
}

// Hands out the age file of the source's bytes, sealing a chunk whenever the one before is given
// out; a source read that fails or comes short ends the stream short, as the source's own would.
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
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left_, kAgeChunkLength));
        const int64_t got = wanted == 0 ? 0 : source_(plain_.data(), wanted);
        if (got < 0 || static_cast<size_t>(got) != wanted) {
            failed_ = got < 0;
            return false;
        }
        left_ -= wanted;
        sealedLast_ = left_ == 0;
        encryptor_->sealChunk(plain_.data(), wanted, sealedLast_, sealed_.data());
        sealedAt_ = 0;
        sealedEnd_ = wanted + kAgeTagLength;
        return true;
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
};

class Encrypting : public PayloadProtection {
public:
    Encrypting(const SecretBytes& passphrase, int workFactor, uint64_t sourceLength)
        : encryptor_(std::make_shared<AgeEncryptor>(passphrase, workFactor)), workFactor_(workFactor),
          sourceLength_(sourceLength) {}

    Protection kind() const override { return Protection::Encrypt; }
    uint64_t payloadLength(uint64_t sourceLength) const override { return AgeFileLength(sourceLength, workFactor_); }
    ReadAhead::Reader payloadReader(ReadAhead::Reader source) override {
        auto stream = std::make_shared<AgeStream>(encryptor_, std::move(source), sourceLength_);
        return [stream](uint8_t* data, size_t count) { return stream->read(data, count); };
    }
    ChunkWork protect(int32_t, uint64_t, Crc32& payloadCrc) override { return TakeCrc(payloadCrc); }
    ChunkWork unprotect(uint64_t, Crc32& payloadCrc) override { return TakeCrc(payloadCrc); }

private:
    std::shared_ptr<AgeEncryptor> encryptor_;
    int workFactor_;
    uint64_t sourceLength_;
};

class EncryptedReader : public PayloadProtection {
public:
    Protection kind() const override { return Protection::Encrypt; }
    ChunkWork protect(int32_t, uint64_t, Crc32& payloadCrc) override { return TakeCrc(payloadCrc); }
    ChunkWork unprotect(uint64_t, Crc32& payloadCrc) override { return TakeCrc(payloadCrc); }
};

}  // namespace

std::unique_ptr<PayloadProtection> EncryptingPayload(const SecretBytes& passphrase, int workFactor,
                                                     uint64_t sourceLength) {
    return std::make_unique<Encrypting>(passphrase, workFactor, sourceLength);
}

std::unique_ptr<PayloadProtection> EncryptedPayloadReader() { return std::make_unique<EncryptedReader>(); }

}  // namespace quarvel
