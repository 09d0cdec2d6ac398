/*
 * Measures the scrambler from its parts up to whole payloads: expanding a key, the XOR and swap
 * passes alone, then PayloadScrambler sealing and unsealing in chunks. ScrambleInChunks is the
 * shared body of the four payload benchmarks, which differ in direction and in whether a CRC-32 is
 * taken along the way. Two further benchmarks do the same kind of work in separate passes for
 * comparison. Buffers are worked on in place and not refilled between iterations, so no copying is
 * timed.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "protect/scrambler.h"
#include "format/crc32.h"
#include "protect/payload_scrambler.h"
#include "protect/scramble_kernels.h"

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
    // Counts the key stream produced, not the password read, so the rates for 3 and 32 characters
    // can be compared directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * quarvel::kKeyStreamLength));
}
BENCHMARK(BM_ExpandKey)->Arg(3)->Arg(32);

// A scrambler made for a payload length: both key streams expanded and joined, as a job does for
// each of a set's payload lengths.
void BM_PayloadScramblerSetUp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(quarvel::PayloadScrambler("benchmark", 1400832));
}
BENCHMARK(BM_PayloadScramblerSetUp)->Unit(benchmark::kMicrosecond);

void BM_XorBytes(benchmark::State& state) {
    const std::vector<unsigned char> key = quarvel::ExpandKey("benchmark");
    std::vector<uint8_t> data = Noise(kBufferLength);
    for (auto _ : state) {
        quarvel::XorBytes(key, data.data(), data.size(), 0);
        // Makes the compiler treat the buffer as observed, so the stores of an iteration cannot be
        // dropped.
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

// A payload of 4 MiB worked through in the engines' chunks of about 1 MB, by each set of kernels,
// with the CRC-32 of the clear bytes taken in the same pass (as the jobs do) or without it.
void ScrambleInChunks(benchmark::State& state, bool sealing, bool withCrc) {
    const std::vector<quarvel::scramble_kernels::Kernels> kernels = quarvel::scramble_kernels::Available();
    const size_t which = static_cast<size_t>(state.range(0));
    // The number of kernel sets depends on the processor while the benchmarks are registered for
    // indexes 0 to 2. With two sets, index 2 ends here as an error entry instead of reading past
    // the vector.
    if (which >= kernels.size()) {
        state.SkipWithError("this processor lacks these kernels");
        return;
    }
    // The index alone does not say which kernels ran, so the name goes into the report.
    state.SetLabel(kernels[which].name);
    const quarvel::PayloadScrambler scrambler("benchmark", kBufferLength, kernels[which]);
    // Rounded down so that the offset of each chunk is a multiple of the alignment; an alignment
    // of 3000 would give 341 * 3000 = 1023000. The alignment must not exceed 1024000, or the chunk
    // would be 0 and the loop below would never advance.
    const size_t chunk = 1024000 / scrambler.alignment() * scrambler.alignment();
    std::vector<uint8_t> data = Noise(kBufferLength);
    // Runs on through all the iterations without a reset. Its value is no checksum of one payload;
    // it is there to be computed.
    quarvel::Crc32 crc;
    for (auto _ : state) {
        for (size_t at = 0; at < kBufferLength; at += chunk) {
            // The last chunk is the remainder: with chunks of 1024000, four full ones leave
            // 4194304 - 4096000 = 98304 bytes.
            const size_t length = std::min(chunk, kBufferLength - at);
            if (sealing)
                scrambler.seal(data.data() + at, length, at, withCrc ? &crc : nullptr);
            else
                scrambler.unseal(data.data() + at, length, at, withCrc ? &crc : nullptr);
        }
        benchmark::ClobberMemory();
    }
    // Using the value after the loop keeps the CRC work from being optimised away.
    benchmark::DoNotOptimize(crc.value());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferLength));
}

void BM_PayloadSeal(benchmark::State& state) { ScrambleInChunks(state, true, false); }
BENCHMARK(BM_PayloadSeal)->DenseRange(0, 2);
void BM_PayloadUnseal(benchmark::State& state) { ScrambleInChunks(state, false, false); }
BENCHMARK(BM_PayloadUnseal)->DenseRange(0, 2);
void BM_PayloadSealWithCrc(benchmark::State& state) { ScrambleInChunks(state, true, true); }
BENCHMARK(BM_PayloadSealWithCrc)->DenseRange(0, 2);
void BM_PayloadUnsealWithCrc(benchmark::State& state) { ScrambleInChunks(state, false, true); }
BENCHMARK(BM_PayloadUnsealWithCrc)->DenseRange(0, 2);

// For comparison: the unseal of each chunk, then its CRC-32 in a pass of its own.
void BM_PayloadUnsealThenCrc(benchmark::State& state) {
    // No kernels are passed, unlike in ScrambleInChunks, so the scrambler's default applies and
    // there is no index argument.
    const quarvel::PayloadScrambler scrambler("benchmark", kBufferLength);
    const size_t chunk = 1024000 / scrambler.alignment() * scrambler.alignment();
    std::vector<uint8_t> data = Noise(kBufferLength);
    quarvel::Crc32 crc;
    for (auto _ : state) {
        for (size_t at = 0; at < kBufferLength; at += chunk) {
            const size_t length = std::min(chunk, kBufferLength - at);
            // Must come before the update, since the CRC is taken over the clear bytes.
            scrambler.unseal(data.data() + at, length, at);
            crc.update(data.data() + at, length);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(crc.value());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferLength));
}
BENCHMARK(BM_PayloadUnsealThenCrc);

// For comparison: the three in-memory passes one after the other.
void BM_ThreePassSeal(benchmark::State& state) {
    const std::vector<unsigned char> key = quarvel::ExpandKey("benchmark");
    // Both key streams are expanded ahead of the loop, so only the passes are timed.
    const std::vector<unsigned char> raised = quarvel::ExpandKey(quarvel::RaisedCopy("benchmark"));
    std::vector<uint8_t> data = Noise(kBufferLength);
    for (auto _ : state) {
        // Each pass walks the full 4 MiB before the next begins, so the buffer is traversed three
        // times per iteration. The bytes are still counted once, which makes the rate comparable
        // with BM_PayloadSeal.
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
