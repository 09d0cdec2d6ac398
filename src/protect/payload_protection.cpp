#include "protect/payload_protection.h"

#include <algorithm>

#include "protect/age_file.h"
#include "protect/encrypted_payload.h"
#include "protect/payload_scrambler.h"
#include "protect/scrambler_slot.h"

namespace quarvel {

namespace {

// The chunks as they are, into the payload's CRC-32.
ChunkWork TakeCrc(Crc32& crc) {
    return [&crc](uint8_t* data, size_t count, uint64_t) { crc.update(data, count); };
}

class Plain : public PayloadProtection {
public:
    Protection kind() const override { return Protection::None; }
};

// The words of sealing stay here: a job asks for a payload protected or unprotected.
class Scrambled : public PayloadProtection {
public:
    explicit Scrambled(const std::string& password) : password_(password), slot_(password_) {}

    Protection kind() const override { return Protection::Scramble; }
    bool protectsByLength() const override { return true; }
    size_t alignment(uint64_t memberPayload) override { return slot_.forLength(memberPayload)->alignment(); }

    // Diced file 1's payload is the first bytes of the source: the CRC-32 in clear so far at its
    // end is the payload's own, a small set's password check; a large set's check covers the
    // payload's start only, taken apart. Both are taken: a stream's kind is known at its end.
    ChunkWork protect(int32_t number, uint64_t memberPayload, Crc32& payloadCrc) override {
        std::shared_ptr<const PayloadScrambler> sealer = slot_.forLength(memberPayload);
        const bool first = number == 1;
        const uint64_t checked = CheckedPayloadLength(true, memberPayload);
        return [this, sealer, first, checked, memberPayload, &payloadCrc](uint8_t* data, size_t count, uint64_t offset) {
            if (first && offset < checked)
                firstCheckCrc_.update(data, static_cast<size_t>(std::min<uint64_t>(count, checked - offset)));
            sealer->seal(data, count, offset, &payloadCrc);
            if (first && offset + count == memberPayload) wholeCheck_ = payloadCrc.value();
        };
    }
    uint32_t passwordCheck(bool largeSet) const override { return largeSet ? firstCheckCrc_.value() : wholeCheck_; }

    ChunkWork unprotect(uint64_t memberPayload, Crc32& payloadCrc) override {
        std::shared_ptr<const PayloadScrambler> scrambler = slot_.forLength(memberPayload);
        return [scrambler, &payloadCrc](uint8_t* data, size_t count, uint64_t offset) {
            scrambler->unseal(data, count, offset, &payloadCrc);
        };
    }

private:
    const std::string password_;
    ScramblerSlot slot_;
    // Taken by the reading thread, looked at once it has ended.
    Crc32 firstCheckCrc_{};
    uint32_t wholeCheck_ = 0;
};

}  // namespace

ChunkWork PayloadProtection::protect(int32_t, uint64_t, Crc32& payloadCrc) { return TakeCrc(payloadCrc); }
ChunkWork PayloadProtection::unprotect(uint64_t, Crc32& payloadCrc) { return TakeCrc(payloadCrc); }

std::unique_ptr<PayloadProtection> PlainPayload() { return std::make_unique<Plain>(); }

int64_t PlannedPayloadSize(const JobState& state, int64_t sourceLength) {
    if (ChosenProtection(state) != Protection::Encrypt || sourceLength < 0) return sourceLength;
    return static_cast<int64_t>(AgeFileLength(static_cast<uint64_t>(sourceLength), state.EncryptWorkFactor));
}

std::unique_ptr<PayloadProtection> ProtectionForDice(const JobState& state, bool stream) {
    switch (ChosenProtection(state)) {
    case Protection::Scramble: return ScrambledPayload(state.CurrentPassword);
    case Protection::Encrypt:
        return EncryptingPayload(*state.Passphrase, state.EncryptWorkFactor,
                                 stream ? kStreamLength : static_cast<uint64_t>(state.SourceSize));
    case Protection::None: break;
    }
    return PlainPayload();
}

std::unique_ptr<PayloadProtection> ProtectionForReading(const JobState& state, const std::string& password) {
    switch (ProtectionOf(state.Header)) {
    case Protection::Scramble: return ScrambledPayload(password);
    case Protection::Encrypt: return EncryptedPayloadReader();
    case Protection::None: break;
    }
    return PlainPayload();
}

std::unique_ptr<PayloadProtection> ScrambledPayload(const std::string& password) {
    return std::make_unique<Scrambled>(password);
}

}  // namespace quarvel
