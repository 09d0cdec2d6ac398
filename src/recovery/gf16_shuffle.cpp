// GF(2^16) multiply-add by byte shuffles. A product factor * w is the XOR of the products of
// w's four nibbles, each one lookup in a 16-entry table of the factor's RegionFactor rows. The
// words are first split into a vector of their low bytes and one of their high bytes (pack),
// each looked up by its two nibbles into the low and the high byte of the product, and the two
// halves are interleaved back (unpack) before the XOR into the destination. Pack and unpack work
// within 128-bit lanes on the wider registers, so the unpack restores exactly the pack's order.
#include "recovery/gf16_region.h"

#include "common/processor_features.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quarvel::gf16::paths {

#if defined(__x86_64__)

// The target attribute lets a single function use these instructions without the rest of the build
// requiring them, so a path may run only where its Available check holds.
#define QUARVEL_SSSE3 __attribute__((target("ssse3")))
#define QUARVEL_AVX2 __attribute__((target("avx2")))
// On 512-bit registers the byte shuffle, packs, unpacks and 16-bit shifts belong to AVX-512BW; the
// F subset alone lacks them.
#define QUARVEL_AVX512 __attribute__((target("avx512f,avx512bw")))

bool Ssse3Available() { return processor::HasSsse3(); }
bool Avx2Available() { return processor::HasAvx2(); }
bool Avx512Available() { return processor::HasAvx512Bw(); }

// Takes 16 words a round. With factor 2 and the word 0x8000, lo is 0x00 and hi is 0x80, so n3 is 8
// and the other nibbles are 0; t[3][8] gives 0x0B, t[7][8] gives 0x10, and the product is 0x100B.
// The wider paths do the same to more words at once.
QUARVEL_SSSE3 void Ssse3(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes) {
    __m128i t[8];
    // The aligned load relies on the alignas(64) of RegionFactor: row j starts 16 * j bytes in, on
    // a 16-byte boundary. src and dst may have any alignment, hence the unaligned loads and stores
    // below.
    for (int j = 0; j < 8; ++j) t[j] = _mm_load_si128(reinterpret_cast<const __m128i*>(factor.rows[j]));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i lowByte = _mm_set1_epi16(0x00FF);
    size_t i = 0;
    for (; i + 32 <= bytes; i += 32) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 16));
        // packus saturates signed 16-bit values to 0..255. The mask here and the shift by 8 below
        // keep every value in that range, so no byte is changed; an unmasked 0x1234 would come out
        // as 0xFF.
        const __m128i lo = _mm_packus_epi16(_mm_and_si128(a, lowByte), _mm_and_si128(b, lowByte));
        const __m128i hi = _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
        // There is no shift of single bytes, so the 16-bit shift lets bits of the upper byte into
        // the lower one: 0x1234 becomes 0x0123, and the mask leaves 0x0103, the nibbles 1 and 3.
        // The mask also keeps bit 7 of each index clear, as the shuffle returns zero where it is
        // set.
        const __m128i n0 = _mm_and_si128(lo, nibble), n1 = _mm_and_si128(_mm_srli_epi16(lo, 4), nibble);
        const __m128i n2 = _mm_and_si128(hi, nibble), n3 = _mm_and_si128(_mm_srli_epi16(hi, 4), nibble);
        const __m128i productLow =
            _mm_xor_si128(_mm_xor_si128(_mm_shuffle_epi8(t[0], n0), _mm_shuffle_epi8(t[1], n1)),
                          _mm_xor_si128(_mm_shuffle_epi8(t[2], n2), _mm_shuffle_epi8(t[3], n3)));
        const __m128i productHigh =
            _mm_xor_si128(_mm_xor_si128(_mm_shuffle_epi8(t[4], n0), _mm_shuffle_epi8(t[5], n1)),
                          _mm_xor_si128(_mm_shuffle_epi8(t[6], n2), _mm_shuffle_epi8(t[7], n3)));
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        // The low product byte comes first in each pair, which gives little-endian words again.
        _mm_storeu_si128(out, _mm_xor_si128(_mm_loadu_si128(out), _mm_unpacklo_epi8(productLow, productHigh)));
        _mm_storeu_si128(out + 1,
                         _mm_xor_si128(_mm_loadu_si128(out + 1), _mm_unpackhi_epi8(productLow, productHigh)));
    }
    // Fewer than 32 bytes are left, perhaps none; i is a multiple of 32, so no word is split.
    Nibbles(factor, src + i, dst + i, bytes - i);
}

QUARVEL_AVX2 void Avx2(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes) {
    __m256i t[8];
    // The 256-bit shuffle looks up within each 128-bit lane, so both lanes need a copy of the row.
    for (int j = 0; j < 8; ++j)
        t[j] = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(factor.rows[j])));
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i lowByte = _mm256_set1_epi16(0x00FF);
    size_t i = 0;
    for (; i + 64 <= bytes; i += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 32));
        const __m256i lo = _mm256_packus_epi16(_mm256_and_si256(a, lowByte), _mm256_and_si256(b, lowByte));
        const __m256i hi = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
        const __m256i n0 = _mm256_and_si256(lo, nibble), n1 = _mm256_and_si256(_mm256_srli_epi16(lo, 4), nibble);
        const __m256i n2 = _mm256_and_si256(hi, nibble), n3 = _mm256_and_si256(_mm256_srli_epi16(hi, 4), nibble);
        const __m256i productLow =
            _mm256_xor_si256(_mm256_xor_si256(_mm256_shuffle_epi8(t[0], n0), _mm256_shuffle_epi8(t[1], n1)),
                             _mm256_xor_si256(_mm256_shuffle_epi8(t[2], n2), _mm256_shuffle_epi8(t[3], n3)));
        const __m256i productHigh =
            _mm256_xor_si256(_mm256_xor_si256(_mm256_shuffle_epi8(t[4], n0), _mm256_shuffle_epi8(t[5], n1)),
                             _mm256_xor_si256(_mm256_shuffle_epi8(t[6], n2), _mm256_shuffle_epi8(t[7], n3)));
        auto* out = reinterpret_cast<__m256i*>(dst + i);
        // The packs put bytes of a in the low 8 bytes of each lane and bytes of b in the high 8,
        // so unpacklo restores all of a and unpackhi all of b.
        _mm256_storeu_si256(out,
                            _mm256_xor_si256(_mm256_loadu_si256(out), _mm256_unpacklo_epi8(productLow, productHigh)));
        _mm256_storeu_si256(
            out + 1, _mm256_xor_si256(_mm256_loadu_si256(out + 1), _mm256_unpackhi_epi8(productLow, productHigh)));
    }
    Ssse3(factor, src + i, dst + i, bytes - i);
}

QUARVEL_AVX512 void Avx512(const RegionFactor& factor, const uint8_t* src, uint8_t* dst, size_t bytes) {
    __m512i t[8];
    for (int j = 0; j < 8; ++j)
        t[j] = _mm512_maskz_broadcast_i32x4(0xFFFF, _mm_load_si128(reinterpret_cast<const __m128i*>(factor.rows[j])));
    const __m512i nibble = _mm512_set1_epi8(0x0F);
    const __m512i lowByte = _mm512_set1_epi16(0x00FF);
    size_t i = 0;
    for (; i + 128 <= bytes; i += 128) {
        const __m512i a = _mm512_loadu_si512(src + i);
        const __m512i b = _mm512_loadu_si512(src + i + 64);
        const __m512i lo = _mm512_packus_epi16(_mm512_and_si512(a, lowByte), _mm512_and_si512(b, lowByte));
        const __m512i hi = _mm512_packus_epi16(_mm512_srli_epi16(a, 8), _mm512_srli_epi16(b, 8));
        const __m512i n0 = _mm512_and_si512(lo, nibble), n1 = _mm512_and_si512(_mm512_srli_epi16(lo, 4), nibble);
        const __m512i n2 = _mm512_and_si512(hi, nibble), n3 = _mm512_and_si512(_mm512_srli_epi16(hi, 4), nibble);
        const __m512i productLow =
            _mm512_xor_si512(_mm512_xor_si512(_mm512_shuffle_epi8(t[0], n0), _mm512_shuffle_epi8(t[1], n1)),
                             _mm512_xor_si512(_mm512_shuffle_epi8(t[2], n2), _mm512_shuffle_epi8(t[3], n3)));
        const __m512i productHigh =
            _mm512_xor_si512(_mm512_xor_si512(_mm512_shuffle_epi8(t[4], n0), _mm512_shuffle_epi8(t[5], n1)),
                             _mm512_xor_si512(_mm512_shuffle_epi8(t[6], n2), _mm512_shuffle_epi8(t[7], n3)));
        _mm512_storeu_si512(dst + i, _mm512_xor_si512(_mm512_loadu_si512(dst + i),
                                                      _mm512_unpacklo_epi8(productLow, productHigh)));
        _mm512_storeu_si512(dst + i + 64, _mm512_xor_si512(_mm512_loadu_si512(dst + i + 64),
                                                           _mm512_unpackhi_epi8(productLow, productHigh)));
    }
    // The tail steps down through the narrower paths: of 250 bytes, 128 are done here, 64 in Avx2,
    // 32 in Ssse3 and 26 in Nibbles.
    Avx2(factor, src + i, dst + i, bytes - i);
}

#else  // no byte shuffles on this architecture: the portable path everywhere

// False from all three makes FastestPath and FastestName fall through to the portable path.
bool Ssse3Available() { return false; }
bool Avx2Available() { return false; }
bool Avx512Available() { return false; }
// Defined here too, so that code calling a path by name still links and gets the same result.
void Ssse3(const RegionFactor& f, const uint8_t* s, uint8_t* d, size_t n) { Nibbles(f, s, d, n); }
void Avx2(const RegionFactor& f, const uint8_t* s, uint8_t* d, size_t n) { Nibbles(f, s, d, n); }
void Avx512(const RegionFactor& f, const uint8_t* s, uint8_t* d, size_t n) { Nibbles(f, s, d, n); }

#endif

}  // namespace quarvel::gf16::paths
