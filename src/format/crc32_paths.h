#pragma once
#include <cstddef>
#include <cstdint>

// The separate ways of computing the CRC-32, for tests and benchmarks to compare.
// Each feeds length bytes into a running value, like UpdateCrc.
namespace quarvel::crc_paths {

uint32_t ByTable(uint32_t crc, const uint8_t* data, size_t length);     // byte at a time: the reference
uint32_t Slicing16(uint32_t crc, const uint8_t* data, size_t length);   // portable, 16 bytes a step
bool FoldingAvailable();                                                // carry-less multiply present
uint32_t Folding(uint32_t crc, const uint8_t* data, size_t length);     // only when FoldingAvailable()
bool WideFoldingAvailable();                                            // ... on 512-bit registers too
uint32_t WideFolding(uint32_t crc, const uint8_t* data, size_t length); // Folding where it is not

}  // namespace quarvel::crc_paths
