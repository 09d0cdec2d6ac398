// Jobs between slow devices, simulated: the file layer holds every read and every write as long
// as it would take on a device of the given speed (PaceForBenchmarks), e.g. a disk read at
// 100 MB/s and a USB stick written at 30 MB/s. With reading ahead a job takes about as long as
// the slower side alone; one after the other it would take the sum. Each round runs the job
// three times: with only the reads paced, with only the writes paced, and with both; so the
// sides alone are timed as jobs too, with the same number of waits (a loaded machine wakes a
// waiting thread late, which the nominal size / rate would not show). Reported per case, as
// medians of the rounds: read_s and write_s (one side paced), both_s, and the ratio of both_s
// to the slower side alone (vs_larger, the target is at most 1.1) and to the two added (vs_sum);
// nominal_s is the slower side's size / rate.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "format/job_state.h"
#include "common/user_dialogue.h"
#include "jobs/dice_engine.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "jobs/restore_engine.h"
#include "jobs/dice_plan.h"
#include "support/quiet_dialogue.h"

namespace {

using namespace quarvel;
namespace fs = std::filesystem;

constexpr int32_t kSourceBytes = 24 << 20;
constexpr uint64_t kMB = 1000 * 1000;

// A source of random bytes and its set at each dice size, in a folder removed at the end.
struct Scene {
    fs::path root;
    std::string source;
    Scene() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp ? tmp : "/var/tmp") + "/quarvel-slow-media.XXXXXX";
        root = mkdtemp(pattern.data());
        source = (root / "source.bin").string();
        std::ofstream out(source, std::ios::binary);
        std::mt19937_64 random(5);
        std::vector<uint64_t> words(kSourceBytes / 8);
        for (auto& word : words) word = random();
        out.write(reinterpret_cast<const char*>(words.data()), kSourceBytes);
    }
    ~Scene() { fs::remove_all(root); }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

JobState DicePlan(const std::string& source, const std::string& folder, int32_t diceSize) {
    JobState state;
    state.DiceSize = diceSize;
    state.SourceFile = source;
    state.SourceSize = kSourceBytes;
    state.TargetFolder = folder;
    state.FlushToDevice = false;  // the pacing stands for the device
    const DiceCount count = CountDicedFiles(kSourceBytes, diceSize);
    state.DicedCount = count.count;
    state.LastDicedSize = count.lastSize;
    return state;
}

// Dices the source into a fresh folder, or restores the set there; false when the job failed.
bool RunJob(bool restore, int32_t diceSize, const fs::path& setFolder, const fs::path& out) {
    // No to "Open Target Folder?", and nothing shown.
    quarvel::testing::QuietDialogue ui("", MessageAnswer::No);
    fs::remove_all(out);
    fs::create_directories(out);
    if (!restore) {
        JobState state = DicePlan(TheScene().source, out.string() + "/", diceSize);
        return DiceFile(state, ui) == JobOutcome::Done;
    }
    JobState state;
    const std::string first = MakeDicedName((setFolder / "source.bin").string(), 1);
    state.DicedBase = first.substr(0, first.size() - kDicedSuffixLength);
    state.FlushToDevice = false;
    return RestoreFile(state, ui, out.string() + "/") == JobOutcome::Done;
}

// args: restore (0/1), dice size, read MB/s, write MB/s.
void BM_SlowMedia(benchmark::State& state) {
    const bool restore = state.range(0) != 0;
    const auto diceSize = static_cast<int32_t>(state.range(1));
    const uint64_t readRate = static_cast<uint64_t>(state.range(2)) * kMB;
    const uint64_t writeRate = static_cast<uint64_t>(state.range(3)) * kMB;
    const fs::path setFolder = TheScene().root / ("set-" + std::to_string(diceSize));
    const fs::path out = TheScene().root / "out";
    if (restore && !fs::exists(setFolder)) {
        PaceForBenchmarks(0, 0);
        if (!RunJob(false, diceSize, {}, setFolder)) state.SkipWithError("dicing the set failed");
    }
    // One job with the given pacing: its wall time, or -1 when it failed.
    auto timed = [&](uint64_t reads, uint64_t writes) {
        PaceForBenchmarks(reads, writes);
        const auto start = std::chrono::steady_clock::now();
        const bool done = RunJob(restore, diceSize, setFolder, out);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        PaceForBenchmarks(0, 0);
        return done ? took.count() : -1.0;
    };
    std::vector<double> readOnly, writeOnly, both;
    for (auto _ : state) {
        readOnly.push_back(timed(readRate, 0));
        writeOnly.push_back(timed(0, writeRate));
        both.push_back(timed(readRate, writeRate));
        if (readOnly.back() < 0 || writeOnly.back() < 0 || both.back() < 0) state.SkipWithError("the job failed");
        state.SetIterationTime(both.back());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double readAlone = median(readOnly);
    const double writeAlone = median(writeOnly);
    const double together = median(both);
    state.counters["read_s"] = readAlone;
    state.counters["write_s"] = writeAlone;
    state.counters["both_s"] = together;
    state.counters["nominal_s"] = kSourceBytes / static_cast<double>(std::min(readRate, writeRate));
    state.counters["vs_larger"] = together / std::max(readAlone, writeAlone);
    state.counters["vs_sum"] = together / (readAlone + writeAlone);
}

constexpr int64_t kDefaultDice = 1400832;
constexpr int64_t kLargeDice = 16 << 20;

BENCHMARK(BM_SlowMedia)
    ->ArgNames({"restore", "dice", "in_MBps", "out_MBps"})
    ->ArgsProduct({{0, 1}, {kDefaultDice, kLargeDice}, {100}, {30}})
    ->Args({0, kLargeDice, 30, 100})
    ->Args({1, kLargeDice, 30, 100})
    ->Args({0, kLargeDice, 60, 60})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
