#include "recovery/md5_stitched.h"

#include <algorithm>
#include <cstring>

namespace quarvel::recovery {

namespace {

constexpr size_t kBlock = 64;

// RFC 1321: the sine-derived constants and the shift of each of the 64 steps.
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

inline uint32_t RotateLeft(uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

inline uint32_t Word(const uint8_t* block, int k) {
    const uint8_t* p = block + 4 * k;
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// The four round functions, each added to sum (a + X[k] + T[i], known before b is): written so
// that as little as possible waits for b, the result of the step before. G's two terms never
// have a bit in common, so one of them, free of b, can be added ahead.
inline uint32_t F(uint32_t sum, uint32_t b, uint32_t c, uint32_t d) { return sum + (d ^ (b & (c ^ d))); }
inline uint32_t G(uint32_t sum, uint32_t b, uint32_t c, uint32_t d) { return (sum + (c & ~d)) + (b & d); }
inline uint32_t H(uint32_t sum, uint32_t b, uint32_t c, uint32_t d) { return sum + (b ^ (c ^ d)); }
inline uint32_t I(uint32_t sum, uint32_t b, uint32_t c, uint32_t d) { return sum + (c ^ (b | ~d)); }

// Step i of the 64: a = b + ((a + f(b, c, d) + X[k] + T[i]) <<< s), over N states at once. Each
// step is written for every state before the next step begins, so the compiler lays the
// independent chains side by side. The loop over the states must be unrolled for that, and
// at -O2 GCC leaves it rolled (the states then live in memory, at less than half the speed), so
// it is asked for.
template <size_t N>
struct Lanes {
    uint32_t a[N], b[N], c[N], d[N];
    const uint8_t* block[N];
};

#define QUARVEL_MD5_STEP(f, a, b, c, d, k, s, i)                                                   \
    _Pragma("GCC unroll 8") for (size_t n = 0; n < N; ++n)                                         \
        l.a[n] = l.b[n] + RotateLeft(f(l.a[n] + Word(l.block[n], k) + kSine[i], l.b[n], l.c[n], l.d[n]), s);

template <size_t N>
inline void Rounds(Lanes<N>& l) {
    QUARVEL_MD5_STEP(F, a, b, c, d, 0, 7, 0)   QUARVEL_MD5_STEP(F, d, a, b, c, 1, 12, 1)
    QUARVEL_MD5_STEP(F, c, d, a, b, 2, 17, 2)  QUARVEL_MD5_STEP(F, b, c, d, a, 3, 22, 3)
    QUARVEL_MD5_STEP(F, a, b, c, d, 4, 7, 4)   QUARVEL_MD5_STEP(F, d, a, b, c, 5, 12, 5)
    QUARVEL_MD5_STEP(F, c, d, a, b, 6, 17, 6)  QUARVEL_MD5_STEP(F, b, c, d, a, 7, 22, 7)
    QUARVEL_MD5_STEP(F, a, b, c, d, 8, 7, 8)   QUARVEL_MD5_STEP(F, d, a, b, c, 9, 12, 9)
    QUARVEL_MD5_STEP(F, c, d, a, b, 10, 17, 10) QUARVEL_MD5_STEP(F, b, c, d, a, 11, 22, 11)
    QUARVEL_MD5_STEP(F, a, b, c, d, 12, 7, 12) QUARVEL_MD5_STEP(F, d, a, b, c, 13, 12, 13)
    QUARVEL_MD5_STEP(F, c, d, a, b, 14, 17, 14) QUARVEL_MD5_STEP(F, b, c, d, a, 15, 22, 15)

    QUARVEL_MD5_STEP(G, a, b, c, d, 1, 5, 16)  QUARVEL_MD5_STEP(G, d, a, b, c, 6, 9, 17)
    QUARVEL_MD5_STEP(G, c, d, a, b, 11, 14, 18) QUARVEL_MD5_STEP(G, b, c, d, a, 0, 20, 19)
    QUARVEL_MD5_STEP(G, a, b, c, d, 5, 5, 20)  QUARVEL_MD5_STEP(G, d, a, b, c, 10, 9, 21)
    QUARVEL_MD5_STEP(G, c, d, a, b, 15, 14, 22) QUARVEL_MD5_STEP(G, b, c, d, a, 4, 20, 23)
    QUARVEL_MD5_STEP(G, a, b, c, d, 9, 5, 24)  QUARVEL_MD5_STEP(G, d, a, b, c, 14, 9, 25)
    QUARVEL_MD5_STEP(G, c, d, a, b, 3, 14, 26) QUARVEL_MD5_STEP(G, b, c, d, a, 8, 20, 27)
    QUARVEL_MD5_STEP(G, a, b, c, d, 13, 5, 28) QUARVEL_MD5_STEP(G, d, a, b, c, 2, 9, 29)
    QUARVEL_MD5_STEP(G, c, d, a, b, 7, 14, 30) QUARVEL_MD5_STEP(G, b, c, d, a, 12, 20, 31)

    QUARVEL_MD5_STEP(H, a, b, c, d, 5, 4, 32)  QUARVEL_MD5_STEP(H, d, a, b, c, 8, 11, 33)
    QUARVEL_MD5_STEP(H, c, d, a, b, 11, 16, 34) QUARVEL_MD5_STEP(H, b, c, d, a, 14, 23, 35)
    QUARVEL_MD5_STEP(H, a, b, c, d, 1, 4, 36)  QUARVEL_MD5_STEP(H, d, a, b, c, 4, 11, 37)
    QUARVEL_MD5_STEP(H, c, d, a, b, 7, 16, 38) QUARVEL_MD5_STEP(H, b, c, d, a, 10, 23, 39)
    QUARVEL_MD5_STEP(H, a, b, c, d, 13, 4, 40) QUARVEL_MD5_STEP(H, d, a, b, c, 0, 11, 41)
    QUARVEL_MD5_STEP(H, c, d, a, b, 3, 16, 42) QUARVEL_MD5_STEP(H, b, c, d, a, 6, 23, 43)
    QUARVEL_MD5_STEP(H, a, b, c, d, 9, 4, 44)  QUARVEL_MD5_STEP(H, d, a, b, c, 12, 11, 45)
    QUARVEL_MD5_STEP(H, c, d, a, b, 15, 16, 46) QUARVEL_MD5_STEP(H, b, c, d, a, 2, 23, 47)

    QUARVEL_MD5_STEP(I, a, b, c, d, 0, 6, 48)  QUARVEL_MD5_STEP(I, d, a, b, c, 7, 10, 49)
    QUARVEL_MD5_STEP(I, c, d, a, b, 14, 15, 50) QUARVEL_MD5_STEP(I, b, c, d, a, 5, 21, 51)
    QUARVEL_MD5_STEP(I, a, b, c, d, 12, 6, 52) QUARVEL_MD5_STEP(I, d, a, b, c, 3, 10, 53)
    QUARVEL_MD5_STEP(I, c, d, a, b, 10, 15, 54) QUARVEL_MD5_STEP(I, b, c, d, a, 1, 21, 55)
    QUARVEL_MD5_STEP(I, a, b, c, d, 8, 6, 56)  QUARVEL_MD5_STEP(I, d, a, b, c, 15, 10, 57)
    QUARVEL_MD5_STEP(I, c, d, a, b, 6, 15, 58) QUARVEL_MD5_STEP(I, b, c, d, a, 13, 21, 59)
    QUARVEL_MD5_STEP(I, a, b, c, d, 4, 6, 60)  QUARVEL_MD5_STEP(I, d, a, b, c, 11, 10, 61)
    QUARVEL_MD5_STEP(I, c, d, a, b, 2, 15, 62) QUARVEL_MD5_STEP(I, b, c, d, a, 9, 21, 63)
}

#undef QUARVEL_MD5_STEP

template <size_t N>
void Advance(Md5State* const (&states)[N], const uint8_t* const (&data)[N], size_t count) {
    for (size_t k = 0; k < count; ++k) {
        Lanes<N> l;
        for (size_t n = 0; n < N; ++n) {
            l.a[n] = states[n]->a;
            l.b[n] = states[n]->b;
            l.c[n] = states[n]->c;
            l.d[n] = states[n]->d;
            l.block[n] = data[n] + k * kBlock;
        }
        Rounds(l);
        for (size_t n = 0; n < N; ++n) {
            states[n]->a += l.a[n];
            states[n]->b += l.b[n];
            states[n]->c += l.c[n];
            states[n]->d += l.d[n];
        }
    }
}

void StoreLittleEndian(uint8_t* out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

void Md5Blocks(Md5State& state, const uint8_t* data, size_t count) {
    Md5State* const states[1] = {&state};
    const uint8_t* const blocks[1] = {data};
    Advance<1>(states, blocks, count);
}

void Md5BlocksTogether(Md5State& first, const uint8_t* firstData, Md5State& second, const uint8_t* secondData,
                       size_t count) {
    Md5State* const states[2] = {&first, &second};
    const uint8_t* const blocks[2] = {firstData, secondData};
    Advance<2>(states, blocks, count);
}

size_t Md5Lane::fillPending(const uint8_t* data, size_t length) {
    if (pendingLength_ == 0 || length == 0) return 0;  // (memcpy takes no null pointer, even for nothing)
    const size_t take = std::min(length, kBlock - pendingLength_);
    std::memcpy(pending_.data() + pendingLength_, data, take);
    pendingLength_ += take;
    length_ += take;
    if (pendingLength_ == kBlock) {
        Md5Blocks(state_, pending_.data(), 1);
        pendingLength_ = 0;
    }
    return take;
}

void Md5Lane::keepPending(const uint8_t* data, size_t length) {
    if (length == 0) return;
    std::memcpy(pending_.data() + pendingLength_, data, length);
    pendingLength_ += length;
    length_ += length;
}

void Md5Lane::update(const uint8_t* data, size_t length) {
    const size_t taken = fillPending(data, length);
    data += taken;
    length -= taken;
    if (pendingLength_ != 0) return;  // all of it went into the pending block
    const size_t blocks = length / kBlock;
    Md5Blocks(state_, data, blocks);
    length_ += blocks * kBlock;
    keepPending(data + blocks * kBlock, length - blocks * kBlock);
}

// RFC 1321's padding: a one bit, zeros up to 56 bytes into a block, the length in bits.
Md5 Md5Lane::finish() {
    const uint64_t bits = length_ * 8;
    uint8_t tail[2 * kBlock] = {0x80};
    const size_t padding = (pendingLength_ < 56 ? 56 : 120) - pendingLength_;
    StoreLittleEndian(tail + padding, bits, 8);
    update(tail, padding + 8);
    Md5 digest{};
    StoreLittleEndian(digest.data(), state_.a, 4);
    StoreLittleEndian(digest.data() + 4, state_.b, 4);
    StoreLittleEndian(digest.data() + 8, state_.c, 4);
    StoreLittleEndian(digest.data() + 12, state_.d, 4);
    *this = Md5Lane();
    return digest;
}

// Each lane first makes its pending block whole, which leaves the two at different places in
// their data; from there both go on in whole blocks together, each from its own place, and what
// is left over is taken by each alone. A lane whose bytes all went into its pending block is done.
void UpdateEach(Md5Lane& first, const uint8_t* firstData, size_t firstLength, Md5Lane& second,
                const uint8_t* secondData, size_t secondLength) {
    const size_t firstAt = first.fillPending(firstData, firstLength);
    const size_t secondAt = second.fillPending(secondData, secondLength);
    size_t together = 0;
    if (first.pendingLength_ == 0 && second.pendingLength_ == 0) {
        const size_t blocks = std::min(firstLength - firstAt, secondLength - secondAt) / kBlock;
        if (blocks > 0) Md5BlocksTogether(first.state_, firstData + firstAt, second.state_, secondData + secondAt, blocks);
        together = blocks * kBlock;
        first.length_ += together;
        second.length_ += together;
    }
    if (first.pendingLength_ == 0 && firstLength > firstAt + together)
        first.update(firstData + firstAt + together, firstLength - firstAt - together);
    if (second.pendingLength_ == 0 && secondLength > secondAt + together)
        second.update(secondData + secondAt + together, secondLength - secondAt - together);
}

void UpdateTogether(Md5Lane& first, Md5Lane& second, const uint8_t* data, size_t length) {
    UpdateEach(first, data, length, second, data, length);
}

}  // namespace quarvel::recovery
