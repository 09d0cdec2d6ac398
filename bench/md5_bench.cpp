// The two MD5 digests recovery data needs of every byte (a file's and its slice's): the library's,
// one after the other, against the stitched kernel advancing both at once.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "recovery/md5_hash.h"
#include "recovery/md5_stitched.h"

namespace {

using namespace quarvel;

constexpr size_t kLength = 4 << 20;  // a slice of 31 MB diced files

std::vector<uint8_t> Noise() {
    std::mt19937 generator(3);
    std::vector<uint8_t> bytes(kLength);
    for (auto& b : bytes) b = static_cast<uint8_t>(generator());
    return bytes;
}

// Bytes per second of data; each byte goes into `digests` digests.
void Count(benchmark::State& state, int digests) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kLength));
    state.counters["digests"] = digests;
}

void LibraryOne(benchmark::State& state) {
    const std::vector<uint8_t> data = Noise();
    for (auto _ : state) benchmark::DoNotOptimize(recovery::Md5Of(data.data(), data.size()));
    Count(state, 1);
}
BENCHMARK(LibraryOne);

void LibraryTwo(benchmark::State& state) {
    const std::vector<uint8_t> data = Noise();
    for (auto _ : state) {
        benchmark::DoNotOptimize(recovery::Md5Of(data.data(), data.size()));
        benchmark::DoNotOptimize(recovery::Md5Of(data.data(), data.size()));
    }
    Count(state, 2);
}
BENCHMARK(LibraryTwo);

void StitchedOne(benchmark::State& state) {
    const std::vector<uint8_t> data = Noise();
    for (auto _ : state) {
        recovery::Md5Lane lane;
        lane.update(data.data(), data.size());
        benchmark::DoNotOptimize(lane.finish());
    }
    Count(state, 1);
}
BENCHMARK(StitchedOne);

// The second lane a few bytes ahead, as a slice's blocks fall when the slice size is not a
// multiple of 64: the lanes read different places.
void StitchedTwo(benchmark::State& state) {
    const std::vector<uint8_t> data = Noise();
    const std::vector<uint8_t> lead(static_cast<size_t>(state.range(0)), 1);
    for (auto _ : state) {
        recovery::Md5Lane first, second;
        second.update(lead.data(), lead.size());
        recovery::UpdateTogether(first, second, data.data(), data.size());
        benchmark::DoNotOptimize(first.finish());
        benchmark::DoNotOptimize(second.finish());
    }
    Count(state, 2);
}
BENCHMARK(StitchedTwo)->Arg(0)->Arg(20);

}  // namespace

BENCHMARK_MAIN();
