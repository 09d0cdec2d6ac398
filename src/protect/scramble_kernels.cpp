/*
 * XORs a key into a buffer, or swaps two buffers while keying both, in 8-byte words with a
 * byte-wise tail, and decides which set of kernels callers get. Fastest settles on one set for the
 * whole run, while Available lists each usable set. Both ask the availability checks before
 * handing out a vector table, because its functions use instructions that other processors lack.
 */
#include "protect/scramble_kernels.h"

#include <cstring>

namespace quarvel::scramble_kernels {

namespace {

// Loads and stores go through memcpy, so any alignment is fine and the compiler emits plain
// (or vector) moves.
inline uint64_t Load(const uint8_t* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

inline void Store(uint8_t* p, uint64_t word) { std::memcpy(p, &word, sizeof word); }

}  // namespace

namespace paths {

void PortableXorInto(uint8_t* data, const uint8_t* key, size_t length) {
    size_t i = 0;
    // A length of 45 takes one round here (bytes 0 to 31), one 8-byte word (32 to 39) and five
    // single bytes (40 to 44).
    for (; i + 32 <= length; i += 32) {
        Store(data + i, Load(data + i) ^ Load(key + i));
        Store(data + i + 8, Load(data + i + 8) ^ Load(key + i + 8));
        Store(data + i + 16, Load(data + i + 16) ^ Load(key + i + 16));
        Store(data + i + 24, Load(data + i + 24) ^ Load(key + i + 24));
    }
    for (; i + 8 <= length; i += 8) Store(data + i, Load(data + i) ^ Load(key + i));
    for (; i < length; ++i) data[i] ^= key[i];
}

void PortableExchangeXor(uint8_t* first, uint8_t* second, const uint8_t* intoFirst, const uint8_t* intoSecond,
                         size_t length) {
    size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        // Both sides are loaded before either is stored: the stores into first overwrite the bytes
        // that second is about to receive.
        const uint64_t a0 = Load(first + i), a1 = Load(first + i + 8);
        const uint64_t b0 = Load(second + i), b1 = Load(second + i + 8);
        Store(first + i, b0 ^ Load(intoFirst + i));
        Store(first + i + 8, b1 ^ Load(intoFirst + i + 8));
        Store(second + i, a0 ^ Load(intoSecond + i));
        Store(second + i + 8, a1 ^ Load(intoSecond + i + 8));
    }
    for (; i < length; ++i) {
        const uint8_t a = first[i];
        first[i] = second[i] ^ intoFirst[i];
        second[i] = a ^ intoSecond[i];
    }
}

// Const at namespace scope would be local to this file, were it not for the extern declaration in
// the header.
const Kernels kPortable{"portable", PortableXorInto, PortableExchangeXor};

}  // namespace paths

const Kernels& Fastest() {
    // Chosen once: the processor does not change while the program runs.
    static const Kernels& fastest = paths::Avx512Available() ? paths::kAvx512
                                    : paths::Avx2Available() ? paths::kAvx2
                                                             : paths::kPortable;
    return fastest;
}

std::vector<Kernels> Available() {
    std::vector<Kernels> kernels{paths::kPortable};
    if (paths::Avx2Available()) kernels.push_back(paths::kAvx2);
    if (paths::Avx512Available()) kernels.push_back(paths::kAvx512);
    return kernels;
}

}  // namespace quarvel::scramble_kernels
