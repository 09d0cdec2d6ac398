// Jobs between slow devices, simulated: the file layer holds every read and every write as long
// as it would take on a device of the given speed (PaceForBenchmarks), e.g. a disk read at
// 100 MB/s and a USB stick written at 30 MB/s. With reading ahead a job takes about as long as
// the slower side alone; one after the other it would take the sum. Reported per case: the
// median wall time of the rounds, the two sides' times alone, and the ratio of the job to the
// slower side (vs_larger, the target is at most 1.1) and to the sum (vs_sum).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/job_state.h"
#include "common/user_dialogue.h"
#include "dicer/dice_engine.h"
#include "dicer/diced_name.h"
#include "dicer/disk_file.h"
#include "dicer/restore_engine.h"
#include "planning/dice_plan.h"

namespace {

using namespace quarvel;
namespace fs = std::filesystem;

constexpr int32_t kSourceBytes = 24 << 20;
constexpr uint64_t kMB = 1000 * 1000;

// Answers No to "Open Target Folder?" and the like, and shows nothing.
class SilentUser : public UserDialogue {
public:
    MessageAnswer showMessage(const Message& m) override {
        return m.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    std::string askText(const std::string&, const std::string&, const std::string&, InputEcho) override { return ""; }
    std::string chooseFile(const std::string&, const std::string&) override { return ""; }
    std::string chooseFolder(const std::string&) override { return ""; }
    bool openFolder(const std::string&) override { return true; }
    void showHelpContents() override {}
    void setBusy(bool) override {}
    void showWaitText(const std::string&) override {}
    void hideWaitText() override {}
    void setProgressMaximum(int32_t) override {}
    void stepProgress() override {}
    void resetProgress() override {}
    void settleAfterInput() override {}
};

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
    SilentUser ui;
    fs::remove_all(out);
    fs::create_directories(out);
    if (!restore) {
        JobState state = DicePlan(TheScene().source, out.string() + "/", diceSize);
        return DiceFile(state, ui, TheScene().source, out.string() + "/", "") == JobOutcome::Done;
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
    std::vector<double> seconds;
    for (auto _ : state) {
        PaceForBenchmarks(readRate, writeRate);
        const auto start = std::chrono::steady_clock::now();
        const bool done = RunJob(restore, diceSize, setFolder, out);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        PaceForBenchmarks(0, 0);
        if (!done) state.SkipWithError("the job failed");
        seconds.push_back(took.count());
        state.SetIterationTime(took.count());
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    const double readAlone = kSourceBytes / static_cast<double>(readRate);
    const double writeAlone = kSourceBytes / static_cast<double>(writeRate);
    state.counters["median_s"] = median;
    state.counters["read_s"] = readAlone;
    state.counters["write_s"] = writeAlone;
    state.counters["vs_larger"] = median / std::max(readAlone, writeAlone);
    state.counters["vs_sum"] = median / (readAlone + writeAlone);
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
