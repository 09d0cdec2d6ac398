// A 1 GiB dice and a sealed 1 GiB restore started from the window on the offscreen platform:
// the longest gap between 10 ms timer ticks on the UI thread while the job runs, and the time
// from Cancel to the job's end with its files removed; and the job's own speed through the
// window's worker beside the same engine called straight on this thread.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/frm_main.h"
#include "app/job_dialogue.h"
#include "format/job_state.h"
#include "jobs/dice_engine.h"
#include "format/diced_set.h"
#include "jobs/restore_engine.h"
#include "protect/password.h"

namespace {

using namespace quarvel;
namespace fs = std::filesystem;

constexpr int64_t kSourceBytes = int64_t{1} << 30;
constexpr int32_t kDiceSize = 128 << 20;  // eight diced files
// A cancel is timed at 16 MiB, half way through the 64 diced files: by then the device is busy
// with the files written before, which a cancel must not wait for.
constexpr int32_t kCancelDiceSize = 16 << 20;
constexpr int kCancelAtStep = 32;

// Says Yes to every question and the password to every input box; opens nothing.
class SilentUser : public WindowPrompts {
public:
    std::string file, folder;
    // When the job first showed the busy cursor and when it said it was done, on clock: the job
    // alone, without the questions before it.
    QElapsedTimer clock;
    qint64 busyAt = -1, doneAt = -1;
    void showNote(const Message&) override {}
    bool askOpenTargetFolder(const Message&) override {
        if (clock.isValid()) doneAt = clock.nsecsElapsed();
        return true;
    }
    bool openFolder(const std::string&) override { return true; }
    bool confirmOverwrite(const Message&) override { return true; }
    bool confirmReplaceSet(const Message&) override { return true; }
    bool confirmDice(const Message&) override { return true; }
    bool confirmQuit(const Message&) override { return true; }
    bool confirmRepair(const Message&) override { return true; }
    std::string askRestorePassword(const TextPrompt&) override { return "secret"; }
    std::string askNewPassword(const TextPrompt&) override { return "secret"; }
    std::string chooseFile(const std::string&, const std::string&) override { return file; }
    std::string chooseFolder(const std::string&) override { return folder; }
    void showHelpContents() override {}
    void setBusy(bool on) override {
        if (on && busyAt < 0 && clock.isValid()) busyAt = clock.nsecsElapsed();
    }
    void showWaitText(const std::string&) override {}
    void hideWaitText() override {}
    void setProgressMaximum(int32_t) override {}
    void stepProgress() override {}
    void resetProgress() override {}
};

struct Scene {
    fs::path root = fs::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/var/tmp") / "quarvel-window-bench";
    fs::path source = root / "src" / "big.bin";
    fs::path restoreFolder = root / "out";
    Scene() {
        fs::create_directories(root / "src");
        fs::create_directories(restoreFolder);
        if (fs::exists(source) && fs::file_size(source) == uint64_t(kSourceBytes)) return;
        std::ofstream out(source, std::ios::binary);
        std::mt19937_64 random(7);
        std::vector<uint64_t> block(1 << 17);
        for (int64_t done = 0; done < kSourceBytes; done += int64_t(block.size() * 8)) {
            for (auto& word : block) word = random();
            out.write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size() * 8));
        }
    }
    ~Scene() { fs::remove_all(root); }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// The longest gap between ticks of a 10 ms timer while the command runs.
template <typename Command>
double LongestGapMs(Command&& command) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    timer.start(10);
    command();
    return double(longest) / 1e6;
}

void ClearDiced(const Scene& scene) {
    for (const auto& entry : fs::directory_iterator(scene.source.parent_path()))
        if (entry.path() != scene.source) fs::remove(entry.path());
    for (const auto& entry : fs::directory_iterator(scene.restoreFolder)) fs::remove(entry.path());
}

// Plans the job in a fresh window; sealed restores first dice the source with a password.
struct Window {
    JobState state;
    SilentUser user;
    TFrmMain window{state, user};
    explicit Window(bool restore, int32_t diceSize = kDiceSize) {
        Scene& scene = TheScene();
        state.DiceSize = diceSize;
        state.CurrentPassword = *PasswordFromText("secret");
        window.TakeFile(QString::fromStdString(scene.source.string()));
        if (!restore) return;
        window.ChkPassword->setChecked(true);
        window.MnuDiceClick();
        user.file = MakeDicedName(scene.source.string(), 1);
        user.folder = scene.restoreFolder.string();
    }
};

void RunJob(Window& w, bool restore) {
    if (restore) {
        w.window.MnuOpenClick();
        w.window.BtnChangeDirClick();
        w.window.MnuRestoreClick();
    } else {
        w.window.MnuDiceClick();
    }
}

void BM_UiGapDuringJob(benchmark::State& state) {
    const bool restore = state.range(0) != 0;
    double gap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearDiced(TheScene());
        Window w(restore);
        state.ResumeTiming();
        gap = std::max(gap, LongestGapMs([&] { RunJob(w, restore); }));
    }
    state.counters["longest_ui_gap_ms"] = gap;
    state.SetLabel(restore ? "sealed restore" : "dice");
}

void BM_CancelToEnd(benchmark::State& state) {
    const bool restore = state.range(0) != 0;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearDiced(TheScene());
        Window w(restore, kCancelDiceSize);
        QElapsedTimer clock;
        SetJobStepHookForTesting([&](int step) {
            if (step == kCancelAtStep)
                QMetaObject::invokeMethod(&w.window, [&] { clock.start(); w.window.BtnCancelClick(); },
                                          Qt::BlockingQueuedConnection);
        });
        state.ResumeTiming();
        RunJob(w, restore);  // returns once the job has ended and its files are gone
        worst = std::max(worst, double(clock.nsecsElapsed()) / 1e6);
        SetJobStepHookForTesting(nullptr);
    }
    state.counters["cancel_to_end_ms"] = worst;
    state.SetLabel(restore ? "sealed restore" : "dice");
}

// Runs the planned job straight on this thread, as a window without a worker would.
void RunJobDirectly(Window& w, bool restore) {
    if (restore)
        RestoreFile(w.state, w.user, w.state.TargetFolder);
    else
        DiceFile(w.state, w.user);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both ways in each iteration, the order alternating: wall milliseconds of the job alone, from its
// busy cursor to its "Done!" (the plan and the questions are not counted), and the ratio of the
// medians, worker / direct.
void BM_JobSpeedWorkerAgainstDirect(benchmark::State& state) {
    const bool restore = state.range(0) != 0;
    std::vector<double> direct, worker;
    int round = 0;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            const bool throughWorker = (side + round) % 2 == 0;
            ClearDiced(TheScene());
            Window w(restore);
            if (restore) {
                w.window.MnuOpenClick();
                w.window.BtnChangeDirClick();
            }
            w.user.clock.start();
            w.user.busyAt = w.user.doneAt = -1;
            if (throughWorker)
                restore ? w.window.MnuRestoreClick() : w.window.MnuDiceClick();
            else
                RunJobDirectly(w, restore);
            (throughWorker ? worker : direct).push_back(double(w.user.doneAt - w.user.busyAt) / 1e6);
        }
        ++round;
    }
    state.counters["direct_ms"] = Median(direct);
    state.counters["worker_ms"] = Median(worker);
    state.counters["worker_over_direct"] = Median(worker) / Median(direct);
    state.SetLabel(restore ? "sealed restore" : "dice");
}

BENCHMARK(BM_UiGapDuringJob)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CancelToEnd)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JobSpeedWorkerAgainstDirect)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
