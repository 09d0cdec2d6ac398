#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace quarvel {

// The reflected CRC-32 table (polynomial EDB88320).
extern const std::array<uint32_t, 256> CrcTable;

// Feeds length bytes into the running value, without the initial value or the final inversion
// (Crc32 below adds them). Uses the fastest path this processor has.
uint32_t UpdateCrc(uint32_t crc, const uint8_t* buffer, size_t length);

// The standard CRC-32 of the bytes fed so far, in pieces of any size. It starts from the initial
// value and value() applies the final inversion, so that no caller conditions the CRC by hand.
class Crc32 {
public:
    void update(const uint8_t* buffer, size_t length) { running_ = UpdateCrc(running_, buffer, length); }
    uint32_t value() const { return running_ ^ 0xFFFFFFFFu; }
    // The running value, to be joined with pieces checksummed elsewhere (CombineCrc below).
    uint32_t running() const { return running_; }
    void resume(uint32_t running) { running_ = running; }

private:
    uint32_t running_ = 0xFFFFFFFFu;
};

// Running CRC values (as UpdateCrc keeps them: no initial value, no final inversion) are linear in
// the bytes fed, so that pieces checksummed apart, on separate threads, can be joined.

// The running value after byteCount zero bytes are fed into crc: crc times x^(8 byteCount)
// modulo the polynomial, in a few dozen steps whatever the count.
uint32_t ShiftCrc(uint32_t crc, uint64_t byteCount);

// ShiftCrc by one byte count, worked out once for a caller that shifts by it many times: then a
// shift is a single multiplication.
class CrcShift {
public:
    explicit CrcShift(uint64_t byteCount);
    uint32_t operator()(uint32_t crc) const;

private:
    uint32_t factor_;  // x^(8 byteCount) modulo the polynomial
};

// The running value of A followed by B, from the running value after A (begun as usual) and
// UpdateCrc(0, B) (begun from zero), B being afterLength bytes long.
inline uint32_t CombineCrc(uint32_t afterA, uint32_t ofBFromZero, uint64_t afterLength) {
    return ShiftCrc(afterA, afterLength) ^ ofBFromZero;
}

}  // namespace quarvel
