#include <benchmark/benchmark.h>

#include <random>

#include "protect/key_stream.h"
#include "protect/scrambler.h"
#include "protect/payload_scrambler.h"

namespace {

constexpr size_t kBufferLength = 4 * 1024 * 1024;

std::vector<uint8_t> Noise(size_t length) {
    std::mt19937 generator(7);
    std::vector<uint8_t> bytes(length);
    for (auto& b : bytes) b = static_cast<uint8_t>(generator());
    return bytes;
}

void BM_ExpandKey(benchmark::State& state) {
    const std::string password(static_cast<size_t>(state.range(0)), 'k');
    for (auto _ : state) benchmark::DoNotOptimize(quarvel::ExpandKey(password));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * quarvel::kKeyStreamLength));
}
BENCHMARK(BM_ExpandKey)->Arg(3)->Arg(32);

void BM_XorBytes(benchmark::State& state) {
    const std::vector<unsigned char> key = quarvel::ExpandKey("benchmark");
    std::vector<uint8_t> data = Noise(kBufferLength);
    for (auto _ : state) {
        quarvel::XorBytes(key, data.data(), data.size(), 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferLength));
}
BENCHMARK(BM_XorBytes);

void BM_SwapBytes(benchmark::State& state) {
    std::vector<uint8_t> data = Noise(kBufferLength);
    for (auto _ : state) {
        quarvel::SwapBytes(data.data(), data.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferLength));
}
BENCHMARK(BM_SwapBytes);

// The whole 4 MiB as one region handled in one chunk, as the engines do with their block.
void BM_PayloadSeal(benchmark::State& state) {
    const quarvel::PayloadScrambler scrambler("benchmark", kBufferLength);
    std::vector<uint8_t> data = Noise(kBufferLength);
    for (auto _ : state) {
        scrambler.seal(data.data(), data.size(), 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferLength));
}
BENCHMARK(BM_PayloadSeal);

void BM_PayloadUnseal(benchmark::State& state) {
    const quarvel::PayloadScrambler scrambler("benchmark", kBufferLength);
    std::vector<uint8_t> data = Noise(kBufferLength);
    for (auto _ : state) {
        scrambler.unseal(data.data(), data.size(), 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferLength));
}
BENCHMARK(BM_PayloadUnseal);

// For comparison: the three in-memory passes one after the other.
void BM_ThreePassSeal(benchmark::State& state) {
    const std::vector<unsigned char> key = quarvel::ExpandKey("benchmark");
    const std::vector<unsigned char> raised = quarvel::ExpandKey(quarvel::RaisedCopy("benchmark"));
    std::vector<uint8_t> data = Noise(kBufferLength);
    for (auto _ : state) {
        quarvel::XorBytes(key, data.data(), data.size(), 0);
        quarvel::SwapBytes(data.data(), data.size());
        quarvel::XorBytes(raised, data.data(), data.size(), 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferLength));
}
BENCHMARK(BM_ThreePassSeal);

}  // namespace

BENCHMARK_MAIN();
