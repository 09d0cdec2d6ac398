#pragma once
#include <cstdint>

// Arithmetic in GF(2^16) with the generator polynomial x^16 + x^12 + x^3 + x + 1 (0x1100B),
// the field of PAR2's Reed-Solomon code. Addition is XOR; these are the rest, by log tables.
namespace quarvel::gf16 {

uint16_t Multiply(uint16_t a, uint16_t b);
uint16_t Divide(uint16_t a, uint16_t b);  // b must not be 0
uint16_t Power(uint16_t base, uint32_t exponent);
uint16_t Exp2(uint32_t exponent);         // 2 raised to exponent

// The constant of the input slice at index (0-based): 2^n for the index-th n that is
// divisible by none of 3, 5, 17 and 257, so that every constant has the field's full order.
uint16_t InputConstant(uint32_t index);

constexpr uint32_t kMaxInputSlices = 32768;  // how many such constants there are

}  // namespace quarvel::gf16
