// The scrambler's kernels on 256-bit and 512-bit registers. Each handles whole vectors and leaves
// the last bytes to the next narrower form.
#include "protect/scramble_kernels.h"

#include "common/processor_features.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quarvel::scramble_kernels::paths {

#if defined(__x86_64__)

// Lets a single function use AVX2 while the rest of the file is built for the baseline processor.
// Nothing checks the processor at the call, so a function marked this way may run only after
// Avx2Available() has said yes.
#define QUARVEL_AVX2 __attribute__((target("avx2")))
#define QUARVEL_AVX512 __attribute__((target("avx512f,avx512bw")))

namespace {

// The unaligned load and store forms are needed because callers pass arbitrary positions within a
// buffer; the aligned forms fault on an address that is no multiple of 32.
QUARVEL_AVX2 inline __m256i Load256(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
QUARVEL_AVX2 inline void Store256(uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

QUARVEL_AVX2 void Avx2XorInto(uint8_t* data, const uint8_t* key, size_t length) {
    size_t i = 0;
    // A length of 200 takes three rounds (192 bytes) and leaves 8 for the portable loop.
    for (; i + 64 <= length; i += 64) {
        Store256(data + i, _mm256_xor_si256(Load256(data + i), Load256(key + i)));
        Store256(data + i + 32, _mm256_xor_si256(Load256(data + i + 32), Load256(key + i + 32)));
    }
    PortableXorInto(data + i, key + i, length - i);
}

QUARVEL_AVX2 void Avx2ExchangeXor(uint8_t* first, uint8_t* second, const uint8_t* intoFirst,
                                  const uint8_t* intoSecond, size_t length) {
    size_t i = 0;
    for (; i + 64 <= length; i += 64) {
        // All four vectors are read before the first store, as the exchange works in place and
        // keeps the old bytes in registers only.
        const __m256i a0 = Load256(first + i), a1 = Load256(first + i + 32);
        const __m256i b0 = Load256(second + i), b1 = Load256(second + i + 32);
        Store256(first + i, _mm256_xor_si256(b0, Load256(intoFirst + i)));
        Store256(first + i + 32, _mm256_xor_si256(b1, Load256(intoFirst + i + 32)));
        Store256(second + i, _mm256_xor_si256(a0, Load256(intoSecond + i)));
        Store256(second + i + 32, _mm256_xor_si256(a1, Load256(intoSecond + i + 32)));
    }
    PortableExchangeXor(first + i, second + i, intoFirst + i, intoSecond + i, length - i);
}

QUARVEL_AVX512 void Avx512XorInto(uint8_t* data, const uint8_t* key, size_t length) {
    size_t i = 0;
    for (; i + 128 <= length; i += 128) {
        _mm512_storeu_si512(data + i, _mm512_xor_si512(_mm512_loadu_si512(data + i), _mm512_loadu_si512(key + i)));
        _mm512_storeu_si512(data + i + 64,
                            _mm512_xor_si512(_mm512_loadu_si512(data + i + 64), _mm512_loadu_si512(key + i + 64)));
    }
    // Up to 127 bytes remain. With a length of 300, two rounds cover 256 and 44 go on; that is too
    // short for a 64-byte AVX2 round, so the portable form finishes them as 32, 8 and 4 bytes.
    Avx2XorInto(data + i, key + i, length - i);
}

QUARVEL_AVX512 void Avx512ExchangeXor(uint8_t* first, uint8_t* second, const uint8_t* intoFirst,
                                      const uint8_t* intoSecond, size_t length) {
    size_t i = 0;
    for (; i + 128 <= length; i += 128) {
        const __m512i a0 = _mm512_loadu_si512(first + i), a1 = _mm512_loadu_si512(first + i + 64);
        const __m512i b0 = _mm512_loadu_si512(second + i), b1 = _mm512_loadu_si512(second + i + 64);
        _mm512_storeu_si512(first + i, _mm512_xor_si512(b0, _mm512_loadu_si512(intoFirst + i)));
        _mm512_storeu_si512(first + i + 64, _mm512_xor_si512(b1, _mm512_loadu_si512(intoFirst + i + 64)));
        _mm512_storeu_si512(second + i, _mm512_xor_si512(a0, _mm512_loadu_si512(intoSecond + i)));
        _mm512_storeu_si512(second + i + 64, _mm512_xor_si512(a1, _mm512_loadu_si512(intoSecond + i + 64)));
    }
    // All four pointers advance by the same i, so each remaining byte still meets the key byte for
    // the place where it lands.
    Avx2ExchangeXor(first + i, second + i, intoFirst + i, intoSecond + i, length - i);
}

}  // namespace

bool Avx2Available() { return processor::HasAvx2(); }
bool Avx512Available() { return processor::HasAvx512Bw(); }

// The kernels above are local to this file and are reached through these tables alone.
const Kernels kAvx2{"avx2", Avx2XorInto, Avx2ExchangeXor};
const Kernels kAvx512{"avx512", Avx512XorInto, Avx512ExchangeXor};

#else  // no vector forms on this architecture: the portable one everywhere

// With both answers false, Fastest falls through to the portable table and Available lists just
// that one.
bool Avx2Available() { return false; }
bool Avx512Available() { return false; }
// Fastest and Available name these tables on every architecture, so they must exist here too for
// the program to link.
const Kernels kAvx2{"portable", PortableXorInto, PortableExchangeXor};
const Kernels kAvx512{"portable", PortableXorInto, PortableExchangeXor};

#endif

}  // namespace quarvel::scramble_kernels::paths
