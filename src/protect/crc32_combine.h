#pragma once
#include <cstdint>

namespace quarvel {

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
