#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "recovery/md5_hash.h"

// MD5 of our own, for where recovery data needs two digests of the same bytes: a file's and its
// slice's. MD5 is one long chain of dependent steps that leaves most of a processor's arithmetic
// units idle; advancing two independent digests together, step by step, lets the processor work
// on both chains at once, for about the time of one. Single digests come from the library
// (recovery/md5_hash.h). Plain C++, so that every compiler of the project builds it.
namespace quarvel::recovery {

struct Md5State {
    uint32_t a = 0x67452301u, b = 0xEFCDAB89u, c = 0x98BADCFEu, d = 0x10325476u;
};

// Advances state over count 64-byte blocks of data.
void Md5Blocks(Md5State& state, const uint8_t* data, size_t count);
// Advances first over count blocks at firstData and second over count blocks at secondData,
// the two interleaved step by step. The two may be the same bytes or any others.
void Md5BlocksTogether(Md5State& first, const uint8_t* firstData, Md5State& second, const uint8_t* secondData,
                       size_t count);

// A running MD5 of our own: its state and the bytes of a block not yet whole.
class Md5Lane {
public:
    void update(const uint8_t* data, size_t length);
    Md5 finish();  // the digest; the lane starts over afterwards
    uint64_t length() const { return length_; }

private:
    friend void UpdateEach(Md5Lane& first, const uint8_t* firstData, size_t firstLength, Md5Lane& second,
                           const uint8_t* secondData, size_t secondLength);
    // Takes bytes into the pending block until it is whole, and hashes it then; the bytes taken.
    size_t fillPending(const uint8_t* data, size_t length);
    void keepPending(const uint8_t* data, size_t length);

    Md5State state_;
    std::array<uint8_t, 64> pending_{};
    size_t pendingLength_ = 0;
    uint64_t length_ = 0;
};

// Feeds each lane its own bytes, of any lengths, advancing the two together over the whole blocks
// both have; what one has beyond the other it takes alone.
void UpdateEach(Md5Lane& first, const uint8_t* firstData, size_t firstLength, Md5Lane& second,
                const uint8_t* secondData, size_t secondLength);
// Feeds the same bytes to both lanes, advancing them together wherever both have whole blocks.
void UpdateTogether(Md5Lane& first, Md5Lane& second, const uint8_t* data, size_t length);

}  // namespace quarvel::recovery
