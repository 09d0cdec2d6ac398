// Throughput of the GF(2^16) multiply-add paths (the inner loop of making and using recovery
// data) and of MD5 from libcrypto, which a recovery file needs twice over every byte.
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "recovery/gf16_region.h"
#include "recovery/md5_hash.h"

namespace {

using namespace quarvel;
using RegionPath = void (*)(const gf16::RegionFactor&, const uint8_t*, uint8_t*, size_t);

std::vector<uint8_t> RandomBytes(size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    std::mt19937 generator(seed);
    for (auto& b : bytes) b = static_cast<uint8_t>(generator());
    return bytes;
}

void MultiplyAdd(benchmark::State& state, RegionPath path, bool (*available)()) {
    if (!available()) {
        state.SkipWithError("not available on this processor");
        return;
    }
    const size_t length = static_cast<size_t>(state.range(0));
    const std::vector<uint8_t> src = RandomBytes(length, 1);
    std::vector<uint8_t> dst = RandomBytes(length, 2);
    const gf16::RegionFactor factor = gf16::PrepareFactor(0x1234);
    for (auto _ : state) {
        path(factor, src.data(), dst.data(), length);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(length));
}

bool Always() { return true; }

void Md5(benchmark::State& state) {
    const size_t length = static_cast<size_t>(state.range(0));
    const std::vector<uint8_t> data = RandomBytes(length, 3);
    for (auto _ : state) benchmark::DoNotOptimize(recovery::Md5Of(data.data(), length));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(length));
}

// 16 KiB is the chunk the creator and the repairer work in; 4 MiB a slice of 31 MB diced files.
BENCHMARK_CAPTURE(MultiplyAdd, nibbles, quarvel::gf16::paths::Nibbles, Always)->Arg(16 << 10);
BENCHMARK_CAPTURE(MultiplyAdd, ssse3, quarvel::gf16::paths::Ssse3, quarvel::gf16::paths::Ssse3Available)->Arg(16 << 10);
BENCHMARK_CAPTURE(MultiplyAdd, avx2, quarvel::gf16::paths::Avx2, quarvel::gf16::paths::Avx2Available)->Arg(16 << 10);
BENCHMARK_CAPTURE(MultiplyAdd, avx512, quarvel::gf16::paths::Avx512, quarvel::gf16::paths::Avx512Available)
    ->Arg(16 << 10)
    ->Arg(4 << 20);
BENCHMARK(Md5)->Arg(4 << 20);

}  // namespace

BENCHMARK_MAIN();
