#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The inner loops of sealing and unsealing a payload in memory, each in a portable form and, on
// x86-64, in AVX2 and AVX-512 forms chosen when the program starts. The portable form is the
// reference the others are tested against.
namespace quarvel::scramble_kernels {

struct Kernels {
    const char* name;
    // data[i] ^= key[i] for i < length.
    void (*xorInto)(uint8_t* data, const uint8_t* key, size_t length);
    // Exchanges first[0..length) with second[0..length), keying each byte for where it lands:
    // first[i] becomes second[i] ^ intoFirst[i], second[i] becomes first[i] ^ intoSecond[i].
    void (*exchangeXor)(uint8_t* first, uint8_t* second, const uint8_t* intoFirst, const uint8_t* intoSecond,
                        size_t length);
};

// The fastest kernels this processor runs.
const Kernels& Fastest();
// Every set of kernels this processor runs, the portable one first.
std::vector<Kernels> Available();

namespace paths {
void PortableXorInto(uint8_t* data, const uint8_t* key, size_t length);
void PortableExchangeXor(uint8_t* first, uint8_t* second, const uint8_t* intoFirst, const uint8_t* intoSecond,
                         size_t length);
extern const Kernels kPortable;
bool Avx2Available();
extern const Kernels kAvx2;  // only where Avx2Available()
bool Avx512Available();
extern const Kernels kAvx512;  // only where Avx512Available()
}  // namespace paths

}  // namespace quarvel::scramble_kernels
