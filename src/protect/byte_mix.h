#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Word-wide XOR helpers for the scrambler's inner loops. Loads and stores go through memcpy, so
// any alignment is fine and the compiler emits plain (or vector) moves.
namespace quarvel::byte_mix {

inline uint64_t Load(const uint8_t* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

inline void Store(uint8_t* p, uint64_t word) { std::memcpy(p, &word, sizeof word); }

// data[i] ^= key[i] for i < length.
inline void XorInto(uint8_t* data, const uint8_t* key, size_t length) {
    size_t i = 0;
    for (; i + 32 <= length; i += 32) {
        Store(data + i, Load(data + i) ^ Load(key + i));
        Store(data + i + 8, Load(data + i + 8) ^ Load(key + i + 8));
        Store(data + i + 16, Load(data + i + 16) ^ Load(key + i + 16));
        Store(data + i + 24, Load(data + i + 24) ^ Load(key + i + 24));
    }
    for (; i + 8 <= length; i += 8) Store(data + i, Load(data + i) ^ Load(key + i));
    for (; i < length; ++i) data[i] ^= key[i];
}

// Exchanges first[0..length) with second[0..length) while XORing: the byte that lands in
// first[i] is XORed with intoFirstA[i] and intoFirstB[i], the one that lands in second[i] with
// intoSecondA[i] and intoSecondB[i].
inline void ExchangeXor(uint8_t* first, uint8_t* second, const uint8_t* intoFirstA, const uint8_t* intoFirstB,
                        const uint8_t* intoSecondA, const uint8_t* intoSecondB, size_t length) {
    size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        const uint64_t a0 = Load(first + i), a1 = Load(first + i + 8);
        const uint64_t b0 = Load(second + i), b1 = Load(second + i + 8);
        Store(first + i, b0 ^ Load(intoFirstA + i) ^ Load(intoFirstB + i));
        Store(first + i + 8, b1 ^ Load(intoFirstA + i + 8) ^ Load(intoFirstB + i + 8));
        Store(second + i, a0 ^ Load(intoSecondA + i) ^ Load(intoSecondB + i));
        Store(second + i + 8, a1 ^ Load(intoSecondA + i + 8) ^ Load(intoSecondB + i + 8));
    }
    for (; i < length; ++i) {
        const uint8_t a = first[i];
        first[i] = second[i] ^ intoFirstA[i] ^ intoFirstB[i];
        second[i] = a ^ intoSecondA[i] ^ intoSecondB[i];
    }
}

}  // namespace quarvel::byte_mix
