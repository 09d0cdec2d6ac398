// CRC-32 by carry-less multiplication: the data is folded 64 bytes a step in four 128-bit lanes,
// the lanes are folded into one, and that one is brought down to 32 bits by Barrett reduction.
//
// Arithmetic is over GF(2) modulo P = x^32 + 04C11DB7. The CRC is bit-reflected, so bit k of a
// 128-bit lane is the coefficient of x^(127-k), and the carry-less product of two reflected
// 64-bit halves A and B is the reflected 128-bit value of x*A*B. All constants are derived
// below at compile time from P.
#include "format/crc32_paths.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quarvel::crc_paths {

#if defined(__x86_64__)
namespace {

constexpr uint32_t kNormalPolynomial = 0x04C11DB7u;  // P without its x^32 term; bit i is x^i

constexpr uint64_t Reflect(uint64_t value, int width) {
    uint64_t result = 0;
    for (int i = 0; i < width; ++i)
        if ((value >> i) & 1u) result |= uint64_t{1} << (width - 1 - i);
    return result;
}

// x^n mod P, bit i standing for x^i.
constexpr uint32_t XPowerModP(unsigned n) {
    uint32_t remainder = 1;
    for (unsigned i = 0; i < n; ++i) remainder = (remainder << 1) ^ ((remainder >> 31) ? kNormalPolynomial : 0u);
    return remainder;
}

// floor(x^64 / P), 33 bits: the Barrett constant.
constexpr uint64_t BarrettQuotient() {
    constexpr uint64_t fullPolynomial = (uint64_t{1} << 32) | kNormalPolynomial;
    uint64_t remainder = 0;
    uint64_t quotient = 0;
    for (int degree = 64; degree >= 0; --degree) {
        remainder = (remainder << 1) | (degree == 64 ? 1u : 0u);
        quotient <<= 1;
        if ((remainder >> 32) & 1u) {
            remainder ^= fullPolynomial;
            quotient |= 1u;
        }
    }
    return quotient;
}

// Multiplies a reflected 64-bit half by x^n (mod P); the product may reach up to x^126.
constexpr uint64_t FoldConstant(unsigned n) { return Reflect(XPowerModP(n - 32), 32) << 1; }
// Multiplies a reflected 64-bit half by x^n (mod P) keeping the product below x^96.
constexpr uint64_t NarrowConstant(unsigned n) { return Reflect(XPowerModP(n - 1), 32) << 32; }

constexpr uint64_t kBarrettMu = Reflect(BarrettQuotient(), 33);
constexpr uint64_t kBarrettPolynomial = Reflect((uint64_t{1} << 32) | kNormalPolynomial, 33);

// A lane L*x^64 + H moved forward by T bits: its low half times x^(T+64), its high half times x^T.
constexpr uint64_t kBy4Low = FoldConstant(512 + 64), kBy4High = FoldConstant(512);
constexpr uint64_t kBy1Low = FoldConstant(128 + 64), kBy1High = FoldConstant(128);

// Byte shuffles for the tail: loaded from offset r they shift a lane by r bytes (see FoldTail).
// An index with the top bit set gives a zero byte.
alignas(16) constexpr uint8_t kShiftTable[48] = {
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
};

#define QUARVEL_CLMUL __attribute__((target("pclmul,sse4.1")))

QUARVEL_CLMUL inline __m128i Pair(uint64_t high, uint64_t low) {
    return _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
}

QUARVEL_CLMUL inline __m128i Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

QUARVEL_CLMUL inline __m128i FoldInto(__m128i lane, __m128i constants, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(lane, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

// The lane covers the 16 bytes before the last r (1 to 15) bytes of the data, which end at end.
// Its first r bytes become a lane of their own, one lane before the last 16 bytes of the data,
// and are folded into those 16 bytes, which are its other 16 - r bytes followed by the tail.
QUARVEL_CLMUL __m128i FoldTail(__m128i lane, const uint8_t* end, size_t r) {
    const __m128i toBack = Load(kShiftTable + r);        // byte i takes byte i + r - 16, or 0
    const __m128i toFront = Load(kShiftTable + 16 + r);  // byte i takes byte i + r, or 0
    const __m128i first = _mm_shuffle_epi8(lane, toBack);
    const __m128i last = _mm_blendv_epi8(Load(end - 16), _mm_shuffle_epi8(lane, toFront), toBack);
    return FoldInto(first, Pair(kBy1High, kBy1Low), last);
}

// The running value of a message whose last 128 bits are V = L*x^64 + H: reflect(V*x^32 mod P).
QUARVEL_CLMUL uint32_t Reduce(__m128i v) {
    const __m128i narrow = Pair(NarrowConstant(64), NarrowConstant(96));
    // V*x^32 = L*x^96 + H*x^32, brought below x^96.
    const __m128i h = _mm_slli_si128(_mm_srli_si128(v, 8), 4);
    const __m128i y = _mm_xor_si128(_mm_clmulepi64_si128(v, narrow, 0x00), h);
    // Its top 32 coefficients times x^64 join the rest below x^64, in the high half.
    const __m128i below64 = _mm_and_si128(y, Pair(~uint64_t{0}, 0));
    const __m128i z = _mm_xor_si128(_mm_clmulepi64_si128(y, narrow, 0x10), below64);
    // Barrett: quotient Q = floor(floor(Z / x^32) * mu / x^32), remainder Z + Q*P.
    const __m128i barrett = Pair(kBarrettPolynomial, kBarrettMu);
    const __m128i top = _mm_and_si128(z, Pair(0xFFFFFFFFu, 0));
    const __m128i quotient = _mm_and_si128(_mm_clmulepi64_si128(top, barrett, 0x01), Pair(0, 0xFFFFFFFFu));
    const __m128i product = _mm_clmulepi64_si128(quotient, barrett, 0x10);
    return static_cast<uint32_t>(_mm_extract_epi32(product, 1)) ^ static_cast<uint32_t>(_mm_extract_epi32(z, 3));
}

// length is at least 64. Unaligned loads cost next to nothing here, so no byte is fed singly.
QUARVEL_CLMUL uint32_t FoldAll(uint32_t crc, const uint8_t* data, size_t length) {
    const uint8_t* const end = data + length;
    // The running value enters as an XOR over the first four bytes.
    __m128i x0 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x1 = Load(data + 16);
    __m128i x2 = Load(data + 32);
    __m128i x3 = Load(data + 48);
    const __m128i by4 = Pair(kBy4High, kBy4Low);
    for (data += 64; end - data >= 64; data += 64) {
        x0 = FoldInto(x0, by4, Load(data));
        x1 = FoldInto(x1, by4, Load(data + 16));
        x2 = FoldInto(x2, by4, Load(data + 32));
        x3 = FoldInto(x3, by4, Load(data + 48));
    }
    const __m128i by1 = Pair(kBy1High, kBy1Low);
    x1 = FoldInto(x0, by1, x1);
    x2 = FoldInto(x1, by1, x2);
    x3 = FoldInto(x2, by1, x3);
    for (; end - data >= 16; data += 16) x3 = FoldInto(x3, by1, Load(data));
    if (data != end) x3 = FoldTail(x3, end, static_cast<size_t>(end - data));
    return Reduce(x3);
}

// Below four lanes there is nothing to fold; slicing is quicker there.
constexpr size_t kMinFoldLength = 64;

// The same folding sixteen lanes at a time, four to a 512-bit register, where the processor
// multiplies carry-less on whole 512-bit registers.
#define QUARVEL_WIDE_CLMUL __attribute__((target("avx512f,avx512bw,avx512vl,vpclmulqdq,pclmul,sse4.1")))

constexpr uint64_t kBy16Low = FoldConstant(2048 + 64), kBy16High = FoldConstant(2048);

QUARVEL_WIDE_CLMUL inline __m512i WideLoad(const uint8_t* p) { return _mm512_loadu_si512(p); }

// The same two constants in every lane. (Set element by element: the broadcast and lane
// extraction intrinsics of some compilers warn about their undefined filler.)
QUARVEL_WIDE_CLMUL inline __m512i EveryLane(uint64_t high, uint64_t low) {
    return _mm512_set4_epi64(static_cast<long long>(high), static_cast<long long>(low), static_cast<long long>(high),
                             static_cast<long long>(low));
}

QUARVEL_WIDE_CLMUL inline __m128i Lane(__m512i lanes, int index) {
    switch (index) {
        case 1: return _mm512_maskz_extracti32x4_epi32(0xF, lanes, 1);
        case 2: return _mm512_maskz_extracti32x4_epi32(0xF, lanes, 2);
        case 3: return _mm512_maskz_extracti32x4_epi32(0xF, lanes, 3);
        default: return _mm512_maskz_extracti32x4_epi32(0xF, lanes, 0);
    }
}

QUARVEL_WIDE_CLMUL inline __m512i WideFoldInto(__m512i lanes, __m512i constants, __m512i next) {
    const __m512i low = _mm512_clmulepi64_epi128(lanes, constants, 0x00);
    const __m512i high = _mm512_clmulepi64_epi128(lanes, constants, 0x11);
    return _mm512_ternarylogic_epi64(low, high, next, 0x96);  // low ^ high ^ next
}

// length is at least 256. Folds 256 bytes a step, then the four registers into one, its four
// lanes into one, and ends like FoldAll.
QUARVEL_WIDE_CLMUL uint32_t WideFoldAll(uint32_t crc, const uint8_t* data, size_t length) {
    const uint8_t* const end = data + length;
    __m512i x0 = _mm512_xor_si512(WideLoad(data), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc))));
    __m512i x1 = WideLoad(data + 64);
    __m512i x2 = WideLoad(data + 128);
    __m512i x3 = WideLoad(data + 192);
    const __m512i by16 = EveryLane(kBy16High, kBy16Low);
    for (data += 256; end - data >= 256; data += 256) {
        x0 = WideFoldInto(x0, by16, WideLoad(data));
        x1 = WideFoldInto(x1, by16, WideLoad(data + 64));
        x2 = WideFoldInto(x2, by16, WideLoad(data + 128));
        x3 = WideFoldInto(x3, by16, WideLoad(data + 192));
    }
    const __m512i by4 = EveryLane(kBy4High, kBy4Low);
    x1 = WideFoldInto(x0, by4, x1);
    x2 = WideFoldInto(x1, by4, x2);
    x3 = WideFoldInto(x2, by4, x3);
    const __m128i by1 = Pair(kBy1High, kBy1Low);
    __m128i x = Lane(x3, 0);
    for (int lane = 1; lane < 4; ++lane) x = FoldInto(x, by1, Lane(x3, lane));
    for (; end - data >= 16; data += 16) x = FoldInto(x, by1, Load(data));
    if (data != end) x = FoldTail(x, end, static_cast<size_t>(end - data));
    return Reduce(x);
}

// Below sixteen lanes the narrow folding does the work.
constexpr size_t kMinWideFoldLength = 256;

}  // namespace

bool FoldingAvailable() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }();
    return available;
}

uint32_t Folding(uint32_t crc, const uint8_t* data, size_t length) {
    return length < kMinFoldLength ? Slicing16(crc, data, length) : FoldAll(crc, data, length);
}

bool WideFoldingAvailable() {
    static const bool available = [] {
        __builtin_cpu_init();
        return FoldingAvailable() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("vpclmulqdq");
    }();
    return available;
}

uint32_t WideFolding(uint32_t crc, const uint8_t* data, size_t length) {
    if (!WideFoldingAvailable() || length < kMinWideFoldLength) return Folding(crc, data, length);
    return WideFoldAll(crc, data, length);
}

#else  // no carry-less multiply on this architecture

bool FoldingAvailable() { return false; }

uint32_t Folding(uint32_t crc, const uint8_t* data, size_t length) { return Slicing16(crc, data, length); }

bool WideFoldingAvailable() { return false; }

uint32_t WideFolding(uint32_t crc, const uint8_t* data, size_t length) { return Slicing16(crc, data, length); }

#endif

}  // namespace quarvel::crc_paths
