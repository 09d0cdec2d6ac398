// The progress bar while a job moves gigabytes: it moves within each diced file as the bytes go,
// steps exactly once per diced file with the wait text beside it throughout, ends where it always
// has, and the byte counts that move it reach the window a few times a second however many
// blocks the job moves.
#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "app/job_dialogue.h"
#include "files/file_io.h"
#include "format/diced_set.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// Four diced files of three blocks each (a block is about 1 MB), read at 10 MB/s: each block
// takes a tenth of a second, twice the window's interval for byte counts.
constexpr size_t kSourceBytes = 11000000;
constexpr int32_t kDiceSize = 3072000;
constexpr int kDicedCount = 4;
constexpr uint64_t kPacedRead = 10000000;

// Reads paced as on a slow device for as long as it lives.
struct SlowReads {
    SlowReads() { PaceForBenchmarks(kPacedRead, 0); }
    ~SlowReads() { PaceForBenchmarks(0, 0); }
};

// Where the bar was painted each time the job took a step, and whether the wait text stood
// beside it (shown, clear of the bar), read on the UI thread.
struct BarAtSteps {
    std::vector<double> shown;
    std::vector<bool> waitBeside;
    explicit BarAtSteps(TFrmMain& w) {
        SetJobStepHookForTesting([this, &w](int) {
            QMetaObject::invokeMethod(&w, [this, &w] {
                shown.push_back(w.ProgressBar1->shownSteps());
                waitBeside.push_back(!w.LblWait->isHidden() && !w.LblWait->text().isEmpty() &&
                                     !w.LblWait->geometry().intersects(w.ProgressBar1->geometry()));
            }, Qt::BlockingQueuedConnection);
        });
    }
    ~BarAtSteps() { SetJobStepHookForTesting(nullptr); }
};

// A window that counts the byte counts reaching it.
struct CountingWindow : ScriptedWindow {
    int reports = 0;
    void reportBytes(const ByteProgress&) override { ++reports; }
};

}  // namespace

class JobProgressTest : public QObject {
    Q_OBJECT

private slots:
    void theBarMovesWithinEachDicedFile_data() {
        QTest::addColumn<bool>("restore");
        QTest::newRow("dice") << false;
        QTest::newRow("restore") << true;
    }

    void theBarMovesWithinEachDicedFile() {
        QFETCH(bool, restore);
        TempFolder sourceFolder;
        TempFolder restoreFolder;
        const std::string source = sourceFolder.file("film.mkv");
        WriteFileBytes(source, RandomBytes(kSourceBytes, 5));
        WindowFixture f;
        TFrmMain& w = f.window();
        f.state.DiceSize = kDiceSize;
        f.newFile(source);
        QCOMPARE(w.ProgressBar1->maximum(), kDicedCount);
        if (restore) {
            f.ui.answers = {MessageAnswer::No};
            w.MnuDice->trigger();
            f.openFile(MakeDicedName(source, 1));
            f.changeFolder(restoreFolder.path().string());
        }
        f.ui.messages.clear();
        f.ui.barAtMessage.clear();
        f.ui.barAtBytes.clear();
        f.ui.answers = {MessageAnswer::No};
        {
            SlowReads slow;
            BarAtSteps steps(w);
            (restore ? w.MnuRestore : w.MnuDice)->trigger();
            // Each step lands exactly on its diced file's boundary, the last on the full bar.
            QCOMPARE(steps.shown, (std::vector<double>{1, 2, 3, 4}));
            // The wait text stays beside the bar until the job ends.
            QCOMPARE(steps.waitBeside, std::vector<bool>(kDicedCount, true));
        }
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Done!\r\nOpen Target Folder?"});
        QCOMPARE(f.ui.barAtMessage.back(), kDicedCount);
        QCOMPARE(w.ProgressBar1->value(), 0);

        const std::vector<double>& shown = f.ui.barAtBytes;
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        QVERIFY(!shown.empty() && shown.front() >= 0 && shown.back() < kDicedCount);
        for (int k = 0; k < kDicedCount; ++k) {
            const bool within = std::any_of(shown.begin(), shown.end(), [k](double at) { return at > k && at < k + 1; });
            QVERIFY2(within, qPrintable(QString("no move within diced file %1").arg(k + 1)));
        }
    }

    void byteCountsReachTheWindowAFewTimesASecond_data() {
        QTest::addColumn<int>("reports");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("leastPassed");
        QTest::newRow("a burst of blocks") << 20000 << 0 << 0;
        QTest::newRow("a block every 20 ms") << 30 << 20 << 5;
    }

    void byteCountsReachTheWindowAFewTimesASecond() {
        QFETCH(int, reports);
        QFETCH(int, gapMs);
        QFETCH(int, leastPassed);
        CountingWindow window;
        QObject context;
        const std::atomic<bool> windowAsks{false};
        JobDialogue dialogue(window, &context, windowAsks);
        const auto start = std::chrono::steady_clock::now();
        std::thread worker([&] {
            for (int i = 1; i <= reports; ++i) {
                dialogue.reportBytes(ByteProgress{uint64_t(i), uint64_t(reports), uint64_t(i), uint64_t(reports)});
                std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
            }
        });
        worker.join();
        const auto took = std::chrono::steady_clock::now() - start;
        QCoreApplication::sendPostedEvents();
        QVERIFY2(window.reports <= took / kWindowBytesInterval, qPrintable(QString::number(window.reports)));
        QVERIFY2(window.reports >= leastPassed, qPrintable(QString::number(window.reports)));
    }
};

QTEST_MAIN(JobProgressTest)
#include "job_progress_test.moc"
