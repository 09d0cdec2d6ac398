// Throughput of the CRC-32 paths side by side with zlib's crc32, the yardstick to beat.
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "format/crc32.h"
#include "format/crc32_paths.h"

namespace {

using namespace quarvel;
using CrcFunction = uint32_t (*)(uint32_t, const uint8_t*, size_t);

// Must be no smaller than the largest size in CRC_SIZES, as Crc reads that many bytes from the
// shared buffer without checking.
constexpr size_t kLargest = size_t{16} << 20;

// Filled once, on the first call, and shared by all the benchmarks; Crc asks for it before its
// timed loop.
const std::vector<uint8_t>& RandomData() {
    static const std::vector<uint8_t> data = [] {
        std::vector<uint8_t> bytes(kLargest);
        std::mt19937 generator(1);
        for (auto& b : bytes) b = static_cast<uint8_t>(generator());
        return bytes;
    }();
    return data;
}

// zlib takes and gives the finished value; the paths work on the running value.
uint32_t Zlib(uint32_t crc, const uint8_t* data, size_t length) {
    // The running value is the complement of the finished one: a start of 0xFFFFFFFF becomes 0,
    // zlib's own start, and the result is complemented back.
    return ~static_cast<uint32_t>(crc32_z(~crc & 0xFFFFFFFFu, data, length));
}

uint32_t Dispatched(uint32_t crc, const uint8_t* data, size_t length) { return UpdateCrc(crc, data, length); }

void Crc(benchmark::State& state, CrcFunction function) {
    const size_t length = static_cast<size_t>(state.range(0));
    const uint8_t* data = RandomData().data();
    // Has to precede the comparison below, which already executes the path.
    if (function == crc_paths::Folding && !crc_paths::FoldingAvailable()) {
        state.SkipWithError("no carry-less multiply on this processor");
        return;
    }
    // Checked at the size about to be timed, so a path that computes a wrong value reports an
    // error, not a speed.
    if (function(0xFFFFFFFFu, data, length) != Zlib(0xFFFFFFFFu, data, length)) {
        state.SkipWithError("result differs from zlib");
        return;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (auto _ : state) {
        // Feeding the result into the next call makes the iterations a dependent chain.
        crc = function(crc, data, length);
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(length));
}

#define CRC_SIZES Arg(64 << 10)->Arg(16 << 20)

BENCHMARK_CAPTURE(Crc, UpdateCrc, Dispatched)->CRC_SIZES;
BENCHMARK_CAPTURE(Crc, WideFolding, crc_paths::WideFolding)->CRC_SIZES;
BENCHMARK_CAPTURE(Crc, Folding, crc_paths::Folding)->CRC_SIZES;
BENCHMARK_CAPTURE(Crc, Slicing16, crc_paths::Slicing16)->CRC_SIZES;
BENCHMARK_CAPTURE(Crc, ByTable, crc_paths::ByTable)->CRC_SIZES;
BENCHMARK_CAPTURE(Crc, zlib, Zlib)->CRC_SIZES;

}  // namespace

BENCHMARK_MAIN();
