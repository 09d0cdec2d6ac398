// The encrypted set's cost: sealing 1 GiB's worth of age chunks (64 KiB each) with libcrypto's
// ChaCha20-Poly1305 through AgeEncryptor, as a dice does, against the portable code the Windows
// build uses; and the key's scrypt at age's default work factor (2^18), both ways.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "common/secret_bytes.h"
#include "protect/age_crypto.h"
#include "protect/age_file.h"
#include "protect/portable_crypto.h"

namespace {

using namespace quarvel;

// With the 64 KiB chunk this is 2^30 / 2^16 = 16384 seal calls per iteration. CountGiB relies on
// it: it books exactly 1 GiB for an iteration.
constexpr size_t kChunksPerGiB = (size_t{1} << 30) / kAgeChunkLength;

// The generator restarts from the same seed on each call, so runs are repeatable and a shorter
// result is a prefix of a longer one: a 20-byte passphrase equals the first 20 bytes of a 44-byte
// salt. That does not matter for timing.
std::vector<uint8_t> Noise(size_t length) {
    std::mt19937 generator(34);
    std::vector<uint8_t> bytes(length);
    for (auto& b : bytes) b = static_cast<uint8_t>(generator());
    return bytes;
}

void CountGiB(benchmark::State& state) { state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) << 30); }

void SealGiBLibcrypto(benchmark::State& state) {
    const std::vector<uint8_t> plain = Noise(kAgeChunkLength);
    std::vector<uint8_t> sealed(kAgeChunkLength + kAgeTagLength);
    // Built before the timed loop, so the cost of constructing the encryptor stays out of the
    // sealing rate.
    AgeEncryptor encryptor(SecretBytes(std::string_view("benchmark")), 10);
    for (auto _ : state) {
        for (size_t i = 0; i < kChunksPerGiB; ++i) encryptor.sealChunk(plain.data(), plain.size(), false, sealed.data());
        benchmark::DoNotOptimize(sealed.data());
    }
    CountGiB(state);
}
BENCHMARK(SealGiBLibcrypto)->Unit(benchmark::kMillisecond);

void SealGiBPortable(benchmark::State& state) {
    const std::vector<uint8_t> plain = Noise(kAgeChunkLength), key = Noise(32);
    // Room for the ciphertext and its tag; the same buffer is overwritten by each seal.
    std::vector<uint8_t> sealed(kAgeChunkLength + kAgeTagLength);
    uint8_t nonce[12] = {};
    for (auto _ : state) {
        for (size_t i = 0; i < kChunksPerGiB; ++i) {
            nonce[10] = static_cast<uint8_t>(i);
            portable::ChaCha20Poly1305Seal(key.data(), nonce, {}, plain.data(), plain.size(), sealed.data());
        }
        benchmark::DoNotOptimize(sealed.data());
    }
    CountGiB(state);
}
BENCHMARK(SealGiBPortable)->Unit(benchmark::kMillisecond);

void ScryptDefaultLibcrypto(benchmark::State& state) {
    const std::vector<uint8_t> passphrase = Noise(20), salt = Noise(44);
    std::vector<uint8_t> key(32);
    for (auto _ : state) ScryptKey(passphrase, salt, kAgeDefaultWorkFactor, key);
}
BENCHMARK(ScryptDefaultLibcrypto)->Unit(benchmark::kMillisecond);

void ScryptDefaultPortable(benchmark::State& state) {
    const std::vector<uint8_t> passphrase = Noise(20), salt = Noise(44);
    std::vector<uint8_t> key(32);
    // Takes the cost itself, 2^18 = 262144, where ScryptKey above is handed the exponent. With
    // block size 8 and parallelism 1, scrypt's table is 128 * 8 * 262144 bytes, 256 MiB, so memory
    // speed weighs heavily here.
    for (auto _ : state) portable::Scrypt(passphrase, salt, uint64_t{1} << kAgeDefaultWorkFactor, 8, 1, key);
}
BENCHMARK(ScryptDefaultPortable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
