/*
 * Hashes, derives keys, encrypts and authenticates in plain C++. Two cores carry the rest:
 * Sha256Stream feeds HMAC, which feeds HKDF and PBKDF2, and Scrypt puts its mixing between two
 * PBKDF2 calls; ChaChaBlock yields both the XOR stream and the one-time Poly1305 key for sealing
 * and opening. Each stream object serves one message, as finish does not reset it, and its
 * destructor hands its state to WipeSecret.
 */
#include "protect/portable_crypto.h"

#include <cstring>
#include <memory>
#include <new>

#include "common/secret_bytes.h"

namespace quarvel::portable {

namespace {

// Built byte by byte, so neither the alignment of p nor the host's byte order matters: 01 02 03 04
// loads as 0x04030201.
uint32_t Load32(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24; }
uint32_t Load32Big(const uint8_t* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]}; }
void Store32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Store32Big(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void Store64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Rotl(uint32_t v, int n) { return v << n | v >> (32 - n); }
uint32_t Rotr(uint32_t v, int n) { return v >> n | v << (32 - n); }

// ---- SHA-256 (FIPS 180-4) ----

constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// ---- HMAC-SHA256 (RFC 2104), as a stream so that HKDF and PBKDF2 need no joined copies ----

class HmacSha256Stream {
public:
    // Keys of up to 64 bytes are filled out with zeros, longer ones first hashed to 32 bytes; so a
    // 65-byte key and its digest give the same tags.
    explicit HmacSha256Stream(std::span<const uint8_t> key) {
        std::array<uint8_t, 64> block{};
        if (key.size() > block.size()) {
            const Sha256Digest hashed = Sha256(key);
            std::memcpy(block.data(), hashed.data(), hashed.size());
        } else if (!key.empty()) {
            std::memcpy(block.data(), key.data(), key.size());
        }
        for (size_t i = 0; i < block.size(); ++i) {
            inner_[i] = block[i] ^ 0x36;
            outer_[i] = block[i] ^ 0x5c;
        }
        WipeSecret(block.data(), block.size());
        hash_.update(inner_);
    }
    ~HmacSha256Stream() {
        WipeSecret(inner_.data(), inner_.size());
        WipeSecret(outer_.data(), outer_.size());
    }
    void update(std::span<const uint8_t> data) { hash_.update(data); }
    Sha256Digest finish() {
        const Sha256Digest inner = hash_.finish();
        Sha256Stream outer;
        outer.update(outer_);
        outer.update(inner);
        return outer.finish();
    }

private:
    std::array<uint8_t, 64> inner_{};
    std::array<uint8_t, 64> outer_{};
    Sha256Stream hash_;
};

// ---- scrypt's mixing (RFC 7914), on little-endian words ----

void Salsa20_8(uint32_t b[16]) {
    uint32_t x[16];
    std::memcpy(x, b, sizeof x);
    // Each turn does two rounds, the columns of the 4 by 4 words and then the rows, so eight in
    // all.
    for (int round = 0; round < 8; round += 2) {
        x[4] ^= Rotl(x[0] + x[12], 7);   x[8] ^= Rotl(x[4] + x[0], 9);
        x[12] ^= Rotl(x[8] + x[4], 13);  x[0] ^= Rotl(x[12] + x[8], 18);
        x[9] ^= Rotl(x[5] + x[1], 7);    x[13] ^= Rotl(x[9] + x[5], 9);
        x[1] ^= Rotl(x[13] + x[9], 13);  x[5] ^= Rotl(x[1] + x[13], 18);
        x[14] ^= Rotl(x[10] + x[6], 7);  x[2] ^= Rotl(x[14] + x[10], 9);
        x[6] ^= Rotl(x[2] + x[14], 13);  x[10] ^= Rotl(x[6] + x[2], 18);
        x[3] ^= Rotl(x[15] + x[11], 7);  x[7] ^= Rotl(x[3] + x[15], 9);
        x[11] ^= Rotl(x[7] + x[3], 13);  x[15] ^= Rotl(x[11] + x[7], 18);
        x[1] ^= Rotl(x[0] + x[3], 7);    x[2] ^= Rotl(x[1] + x[0], 9);
        x[3] ^= Rotl(x[2] + x[1], 13);   x[0] ^= Rotl(x[3] + x[2], 18);
        x[6] ^= Rotl(x[5] + x[4], 7);    x[7] ^= Rotl(x[6] + x[5], 9);
        x[4] ^= Rotl(x[7] + x[6], 13);   x[5] ^= Rotl(x[4] + x[7], 18);
        x[11] ^= Rotl(x[10] + x[9], 7);  x[8] ^= Rotl(x[11] + x[10], 9);
        x[9] ^= Rotl(x[8] + x[11], 13);  x[10] ^= Rotl(x[9] + x[8], 18);
        x[12] ^= Rotl(x[15] + x[14], 7); x[13] ^= Rotl(x[12] + x[15], 9);
        x[14] ^= Rotl(x[13] + x[12], 13); x[15] ^= Rotl(x[14] + x[13], 18);
    }
    for (int i = 0; i < 16; ++i) b[i] += x[i];
}

// in: 2r blocks of 16 words; out gets the even blocks' results first, then the odd ones'.
void BlockMix(const uint32_t* in, uint32_t* out, uint32_t r) {
    uint32_t x[16];
    // The chain starts from the last block. in and out must not overlap, as input blocks are still
    // read after outputs have been written.
    std::memcpy(x, in + (2 * r - 1) * 16, sizeof x);
    for (uint32_t i = 0; i < 2 * r; ++i) {
        for (int k = 0; k < 16; ++k) x[k] ^= in[i * 16 + k];
        Salsa20_8(x);
        // With r = 8, blocks 0, 1, 2 and 15 land at places 0, 8, 1 and 15.
        std::memcpy(out + ((i % 2) * r + i / 2) * 16, x, sizeof x);
    }
}

// Mixes one lane of 128 * r bytes in place. v holds n * 32 * r words, x and y 32 * r each. The
// first loop records each state of x in v; the second reads them back in an order the data
// chooses.
void RoMix(uint8_t* block, uint64_t n, uint32_t r, uint32_t* v, uint32_t* x, uint32_t* y) {
    const size_t words = size_t{32} * r;
    for (size_t k = 0; k < words; ++k) x[k] = Load32(block + 4 * k);
    for (uint64_t i = 0; i < n; ++i) {
        std::memcpy(v + i * words, x, words * 4);
        BlockMix(x, y, r);
        std::memcpy(x, y, words * 4);
    }
    for (uint64_t i = 0; i < n; ++i) {
        const uint32_t* last = x + (2 * r - 1) * 16;
        // The mask works as a modulo only for n a power of two: with n = 16 it gives 0 to 15.
        const uint64_t j = (uint64_t{last[0]} | uint64_t{last[1]} << 32) & (n - 1);
        for (size_t k = 0; k < words; ++k) x[k] ^= v[j * words + k];
        BlockMix(x, y, r);
        std::memcpy(x, y, words * 4);
    }
    for (size_t k = 0; k < words; ++k) Store32(block + 4 * k, x[k]);
}

// ---- ChaCha20 and Poly1305 (RFC 8439) ----

// On named words rather than an array, so that the sixteen stay in registers.
inline void QuarterRound(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d) {
    a += b; d = Rotl(d ^ a, 16);
    c += d; b = Rotl(b ^ c, 12);
    a += b; d = Rotl(d ^ a, 8);
    c += d; b = Rotl(b ^ c, 7);
}

void ChaChaBlock(const uint8_t key[32], uint32_t counter, const uint8_t nonce[12], uint8_t out[64]) {
    uint32_t state[16] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
    for (int i = 0; i < 8; ++i) state[4 + i] = Load32(key + 4 * i);
    state[12] = counter;
    for (int i = 0; i < 3; ++i) state[13 + i] = Load32(nonce + 4 * i);
    uint32_t x0 = state[0], x1 = state[1], x2 = state[2], x3 = state[3], x4 = state[4], x5 = state[5], x6 = state[6],
             x7 = state[7], x8 = state[8], x9 = state[9], x10 = state[10], x11 = state[11], x12 = state[12],
             x13 = state[13], x14 = state[14], x15 = state[15];
    for (int i = 0; i < 10; ++i) {
        QuarterRound(x0, x4, x8, x12); QuarterRound(x1, x5, x9, x13);
        QuarterRound(x2, x6, x10, x14); QuarterRound(x3, x7, x11, x15);
        QuarterRound(x0, x5, x10, x15); QuarterRound(x1, x6, x11, x12);
        QuarterRound(x2, x7, x8, x13); QuarterRound(x3, x4, x9, x14);
    }
    const uint32_t x[16] = {x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15};
    // Without adding the starting state, the rounds could be run backwards from the output to the
    // key.
    for (int i = 0; i < 16; ++i) Store32(out + 4 * i, x[i] + state[i]);
}

// The accumulator in five 26-bit limbs, so that every product fits 64 bits.
class Poly1305Stream {
public:
    // The first 16 bytes give the multiplier r, with the bits Poly1305 wants zero masked off, the
    // last 16 the number added at the end. A key must serve one message only.
    explicit Poly1305Stream(const uint8_t key[32]) {
        const uint32_t t0 = Load32(key) & 0x0fffffff, t1 = Load32(key + 4) & 0x0ffffffc;
        const uint32_t t2 = Load32(key + 8) & 0x0ffffffc, t3 = Load32(key + 12) & 0x0ffffffc;
        r_[0] = t0 & kMask;
        r_[1] = (t0 >> 26 | t1 << 6) & kMask;
        r_[2] = (t1 >> 20 | t2 << 12) & kMask;
        r_[3] = (t2 >> 14 | t3 << 18) & kMask;
        r_[4] = t3 >> 8;
        for (int i = 0; i < 4; ++i) s_[i] = Load32(key + 16 + 4 * i);
    }
    ~Poly1305Stream() {
        WipeSecret(r_, sizeof r_);
        WipeSecret(s_, sizeof s_);
        WipeSecret(h_, sizeof h_);
    }

    // A whole message, its short last block marked by a 1 after it.
    void update(const uint8_t* data, size_t length) {
        // A multiple of 16, so updatePadded adds no zeros here: 20 bytes go in as 16 and a last
        // block of 4. The message must come in one call, as a short end closes it.
        const size_t whole = length / 16 * 16;
        updatePadded(data, whole);
        if (length > whole) {
            uint8_t last[16] = {};
            std::memcpy(last, data + whole, length - whole);
            // This 1 replaces the one at 2^128, hence highBit 0. It tells a short block from the
            // same bytes followed by zeros.
            last[length - whole] = 1;
            block(last, 0);
        }
    }
    // A piece of the AEAD's input: a short last block is filled with zeros and taken whole.
    void updatePadded(const uint8_t* data, size_t length) {
        // The top limb starts at bit 104, so 1 << 24 in it is 2^128: the 1 that follows a full
        // block.
        for (; length >= 16; data += 16, length -= 16) block(data, uint32_t{1} << 24);
        if (length > 0) {
            uint8_t last[16] = {};
            std::memcpy(last, data, length);
            block(last, uint32_t{1} << 24);
        }
    }
    std::array<uint8_t, 16> finish();

private:
    static constexpr uint32_t kMask = 0x3ffffff;
    void block(const uint8_t* m, uint32_t highBit);

    uint32_t r_[5];
    uint32_t s_[4];
    uint32_t h_[5] = {};
};

// One step of the polynomial: h = (h + m) * r modulo p = 2^130 - 5, with highBit counted into m.
void Poly1305Stream::block(const uint8_t* m, uint32_t highBit) {
    const uint32_t t0 = Load32(m), t1 = Load32(m + 4), t2 = Load32(m + 8), t3 = Load32(m + 12);
    h_[0] += t0 & kMask;
    h_[1] += (t0 >> 26 | t1 << 6) & kMask;
    h_[2] += (t1 >> 20 | t2 << 12) & kMask;
    h_[3] += (t2 >> 14 | t3 << 18) & kMask;
    h_[4] += t3 >> 8 | highBit;
    const uint64_t r0 = r_[0], r1 = r_[1], r2 = r_[2], r3 = r_[3], r4 = r_[4];
    const uint64_t s1 = r1 * 5, s2 = r2 * 5, s3 = r3 * 5, s4 = r4 * 5;  // 2^130 = 5 modulo p
    const uint64_t h0 = h_[0], h1 = h_[1], h2 = h_[2], h3 = h_[3], h4 = h_[4];
    // A term whose limb numbers add to 5 or more has passed 2^130 and comes back five limbs lower,
    // times 5, as h1 * s4 does in limb 0. With h limbs around 2^27 at most and s values below
    // 2^29, the sums stay far below 2^64.
    uint64_t d0 = h0 * r0 + h1 * s4 + h2 * s3 + h3 * s2 + h4 * s1;
    uint64_t d1 = h0 * r1 + h1 * r0 + h2 * s4 + h3 * s3 + h4 * s2;
    uint64_t d2 = h0 * r2 + h1 * r1 + h2 * r0 + h3 * s4 + h4 * s3;
    uint64_t d3 = h0 * r3 + h1 * r2 + h2 * r1 + h3 * r0 + h4 * s4;
    uint64_t d4 = h0 * r4 + h1 * r3 + h2 * r2 + h3 * r1 + h4 * r0;
    // Carries run upwards, and what leaves the top limb returns to limb 0 times 5. Limb 1 may end
    // slightly over 26 bits; the next block or finish absorbs that.
    d1 += d0 >> 26; d2 += d1 >> 26; d3 += d2 >> 26; d4 += d3 >> 26;
    const uint64_t wrapped = (d0 & kMask) + (d4 >> 26) * 5;
    h_[0] = static_cast<uint32_t>(wrapped & kMask);
    h_[1] = static_cast<uint32_t>((d1 & kMask) + (wrapped >> 26));
    h_[2] = static_cast<uint32_t>(d2 & kMask);
    h_[3] = static_cast<uint32_t>(d3 & kMask);
    h_[4] = static_cast<uint32_t>(d4 & kMask);
}

std::array<uint8_t, 16> Poly1305Stream::finish() {
    uint32_t* h = h_;
    for (int pass = 0; pass < 2; ++pass) {  // the second leaves every limb below 2^26
        for (int i = 1; i < 5; ++i) {
            h[i] += h[i - 1] >> 26;
            h[i - 1] &= kMask;
        }
        h[0] += (h[4] >> 26) * 5;
        h[4] &= kMask;
    }
    // h - p = h + 5 - 2^130: taken when it is not negative, so that h ends below p.
    uint32_t g[5];
    // The carry out of the top limb is 1 just when h + 5 reaches 2^130, that is when h is at least
    // p. For h = p, g comes out as 0.
    uint32_t carry = 5;
    for (int i = 0; i < 5; ++i) {
        g[i] = h[i] + carry;
        carry = g[i] >> 26;
        g[i] &= kMask;
    }
    // All ones when g is wanted, else zero: the choice is made without a branch, so timing does
    // not show it.
    const uint32_t takeG = 0u - carry;
    for (int i = 0; i < 5; ++i) h[i] = (h[i] & ~takeG) | (g[i] & takeG);
    const uint32_t w[4] = {h[0] | h[1] << 26, h[1] >> 6 | h[2] << 20, h[2] >> 12 | h[3] << 14, h[3] >> 18 | h[4] << 8};
    std::array<uint8_t, 16> tag{};
    uint64_t sum = 0;
    for (int i = 0; i < 4; ++i) {
        sum += uint64_t{w[i]} + s_[i];
        Store32(tag.data() + 4 * i, static_cast<uint32_t>(sum));
        sum >>= 32;
    }
    return tag;
}

std::array<uint8_t, 16> AeadTag(const uint8_t key[32], const uint8_t nonce[12], std::span<const uint8_t> aad, const uint8_t* ciphertext, size_t count) {
    uint8_t oneTimeKey[64];
    // Block 0 of the stream is kept for this key, so data has to be encrypted from block 1 on.
    // Poly1305 takes its first 32 bytes.
    ChaChaBlock(key, 0, nonce, oneTimeKey);
    Poly1305Stream mac(oneTimeKey);
    WipeSecret(oneTimeKey, sizeof oneTimeKey);
    mac.updatePadded(aad.data(), aad.size());
    mac.updatePadded(ciphertext, count);
    uint8_t lengths[16];
    // Zero padding hides where each part ends, so the lengths are authenticated too. With 12 bytes
    // of aad and 20 of ciphertext the MAC reads 16 + 32 + 16 = 64 bytes.
    Store64(lengths, aad.size());
    Store64(lengths + 8, count);
    mac.updatePadded(lengths, sizeof lengths);
    return mac.finish();
}

}  // namespace

Sha256Stream::Sha256Stream()
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

Sha256Stream::~Sha256Stream() {
    WipeSecret(state_.data(), sizeof state_);
    WipeSecret(block_.data(), block_.size());
}

// Folds one 64-byte block into state_. Its sixteen words are stretched to 64, one a round, each
// new one from those 2, 7, 15 and 16 places back.
void Sha256Stream::compress(const uint8_t* block) {
    uint32_t w[64];
    for (int i = 0; i < 16; ++i) w[i] = Load32Big(block + 4 * i);
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t v[8];
    std::memcpy(v, state_.data(), sizeof v);
    for (int i = 0; i < 64; ++i) {
        const uint32_t e = v[4], a = v[0];
        const uint32_t t1 = v[7] + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & v[5]) ^ (~e & v[6])) + kRoundConstants[i] + w[i];
        const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & v[1]) ^ (a & v[2]) ^ (v[1] & v[2]));
        // The working words move up one place and the last falls out, so t1 and t2 must be
        // computed before this. v[4] now holds the former v[3].
        std::memmove(v + 1, v, 7 * sizeof v[0]);
        v[4] += t1;
        v[0] = t1 + t2;
    }
    for (int i = 0; i < 8; ++i) state_[i] += v[i];
    WipeSecret(w, sizeof w);
    WipeSecret(v, sizeof v);
}

// Compresses block_ the moment it is full, so used_ is 0 to 63 between calls. With used_ = 60 and
// 10 new bytes, 4 complete the block and 6 begin the next.
void Sha256Stream::update(std::span<const uint8_t> data) {
    length_ += data.size();
    size_t at = 0;
    while (at < data.size()) {
        const size_t take = std::min(block_.size() - used_, data.size() - at);
        std::memcpy(block_.data() + used_, data.data() + at, take);
        used_ += take;
        at += take;
        if (used_ == block_.size()) {
            compress(block_.data());
            used_ = 0;
        }
    }
}

Sha256Digest Sha256Stream::finish() {
    // Taken before padding, because update counts the padding bytes into length_ too.
    const uint64_t bits = length_ * 8;
    const uint8_t one = 0x80;
    // A 0x80 byte, zeros up to place 56, then eight bytes of length. After 3 bytes of data that
    // takes 52 zeros; after 60, the zeros run past the block's end and into a second one.
    update({&one, 1});
    const uint8_t zero = 0;
    while (used_ != 56) update({&zero, 1});
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    update(length);
    Sha256Digest digest{};
    for (int i = 0; i < 8; ++i) Store32Big(digest.data() + 4 * i, state_[i]);
    return digest;
}

Sha256Digest Sha256(std::span<const uint8_t> data) {
    Sha256Stream stream;
    stream.update(data);
    return stream.finish();
}

Sha256Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    HmacSha256Stream mac(key);
    mac.update(data);
    return mac.finish();
}

// Extracts a 32-byte key from ikm, then expands it block by block, each chained to the one before.
// For 40 bytes, the first block gives 32 and the second 8. out may be at most 255 * 32 = 8160
// bytes, as the counter is one byte.
void HkdfSha256(std::span<const uint8_t> ikm, std::span<const uint8_t> salt, std::string_view info, std::span<uint8_t> out) {
    Sha256Digest prk = HmacSha256(salt, ikm);  // an empty salt is a key of zeros, as HMAC pads it
    Sha256Digest previous{};
    size_t done = 0;
    for (uint8_t counter = 1; done < out.size(); ++counter) {
        HmacSha256Stream mac(prk);
        if (counter > 1) mac.update(previous);
        mac.update({reinterpret_cast<const uint8_t*>(info.data()), info.size()});
        mac.update({&counter, 1});
        previous = mac.finish();
        const size_t take = std::min(previous.size(), out.size() - done);
        std::memcpy(out.data() + done, previous.data(), take);
        done += take;
    }
    WipeSecret(prk.data(), prk.size());
    WipeSecret(previous.data(), previous.size());
}

void Pbkdf2HmacSha256(std::span<const uint8_t> password, std::span<const uint8_t> salt, uint32_t iterations, std::span<uint8_t> out) {
    size_t done = 0;
    for (uint32_t index = 1; done < out.size(); ++index) {
        uint8_t counter[4];
        Store32Big(counter, index);
        HmacSha256Stream first(password);
        first.update(salt);
        first.update(counter);
        Sha256Digest u = first.finish();
        Sha256Digest t = u;
        // The HMAC above is the first iteration, so iterations = 1, which Scrypt asks for, skips
        // this loop. XORing each u into t makes the whole chain count, not just its end.
        for (uint32_t i = 1; i < iterations; ++i) {
            u = HmacSha256(password, u);
            for (size_t k = 0; k < t.size(); ++k) t[k] ^= u[k];
        }
        const size_t take = std::min(t.size(), out.size() - done);
        std::memcpy(out.data() + done, t.data(), take);
        done += take;
        WipeSecret(u.data(), u.size());
        WipeSecret(t.data(), t.size());
    }
}

// PBKDF2 spreads the password over p lanes of 128 * r bytes, RoMix works on each, and the mixed
// lanes become the salt that makes out. r must be at least 1, as blockBytes is a divisor below.
void Scrypt(std::span<const uint8_t> password, std::span<const uint8_t> salt, uint64_t n, uint32_t r, uint32_t p, std::span<uint8_t> out) {
    const size_t blockBytes = size_t{128} * r;
    SecretBytes blocks(blockBytes * p);
    Pbkdf2HmacSha256(password, salt, 1, blocks.span());
    const size_t words = blockBytes / 4;
    // Keeps n * words * 4 within size_t; a wrapped size would give RoMix an array far too small.
    if (n > SIZE_MAX / blockBytes) throw std::bad_alloc();
    // Too large to lock (256 MiB at age's default); wiped before it is given back.
    std::unique_ptr<uint32_t[]> v(new uint32_t[n * words]);
    std::unique_ptr<uint32_t[]> xy(new uint32_t[2 * words]);
    // The lanes run in turn and can share v, x and y, as RoMix fills each before reading it.
    for (uint32_t i = 0; i < p; ++i) RoMix(blocks.data() + i * blockBytes, n, r, v.get(), xy.get(), xy.get() + words);
    WipeSecret(v.get(), n * words * 4);
    WipeSecret(xy.get(), 2 * words * 4);
    Pbkdf2HmacSha256(password, blocks.span(), 1, out);
}

// in and out may be the same buffer, as each piece is read before its place is written. The rest
// of a short last block is dropped, so a message continued in another call must be split at a
// multiple of 64.
void ChaCha20(const uint8_t key[32], uint32_t counter, const uint8_t nonce[12], const uint8_t* in, size_t count, uint8_t* out) {
    uint8_t stream[64];
    size_t at = 0;
    for (; count - at >= 64; at += 64, ++counter) {
        ChaChaBlock(key, counter, nonce, stream);
        for (size_t i = 0; i < 64; i += 8) {  // eight bytes at a time: a byte loop costs as much as the block
            uint64_t word, pad;
            std::memcpy(&word, in + at + i, 8);
            std::memcpy(&pad, stream + i, 8);
            word ^= pad;
            std::memcpy(out + at + i, &word, 8);
        }
    }
    if (at < count) {
        ChaChaBlock(key, counter, nonce, stream);
        for (size_t i = 0; at + i < count; ++i) out[at + i] = in[at + i] ^ stream[i];
    }
    WipeSecret(stream, sizeof stream);
}

std::array<uint8_t, 16> Poly1305(const uint8_t key[32], std::span<const uint8_t> message) {
    Poly1305Stream mac(key);
    mac.update(message.data(), message.size());
    return mac.finish();
}

void ChaCha20Poly1305Seal(const uint8_t key[32], const uint8_t nonce[12], std::span<const uint8_t> aad, const uint8_t* in, size_t count, uint8_t* out) {
    // Encryption comes first because the tag covers the ciphertext. A key and nonce must not seal
    // a second message: the stream and the one-time MAC key would repeat.
    ChaCha20(key, 1, nonce, in, count, out);
    const auto tag = AeadTag(key, nonce, aad, out, count);
    std::memcpy(out + count, tag.data(), tag.size());
}

bool ChaCha20Poly1305Open(const uint8_t key[32], const uint8_t nonce[12], std::span<const uint8_t> aad, const uint8_t* in, size_t count, uint8_t* out) {
    if (count < 16) return false;
    const size_t length = count - 16;
    // The tag is checked before anything is decrypted, so unauthenticated clear bytes do not reach
    // out.
    const auto tag = AeadTag(key, nonce, aad, in, length);
    uint8_t differ = 0;
    // Gathers differences over all 16 bytes instead of stopping at the first, so timing does not
    // tell how many matched.
    for (size_t i = 0; i < tag.size(); ++i) differ |= static_cast<uint8_t>(tag[i] ^ in[length + i]);
    if (differ != 0) {
        std::memset(out, 0, length);
        return false;
    }
    ChaCha20(key, 1, nonce, in, length, out);
    return true;
}

}  // namespace quarvel::portable
