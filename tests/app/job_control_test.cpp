// A job under way in the window: its copying runs beside a live event loop, Cancel and Escape
// stop it and leave nothing behind, closing asks first, and no other command runs meanwhile.
// The job is held at a chosen diced file (the step hook) while the test acts on the window.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "app/job_dialogue.h"
#include "common/job_cancel.h"
#include "format/diced_set.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

constexpr size_t kSourceBytes = 100000;  // four diced files of 32 KB
constexpr int32_t kDiceSize = 32768;
const std::string kDone = "Done!\r\nOpen Target Folder?";
const std::string kDiceCancelled = "Dicing cancelled. No diced file was kept.";
const std::string kRestoreCancelled = "Restoring cancelled. Nothing was written.";
const QString kStopping = "Stopping...please wait...";

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Holds the job at diced file `step` and runs action on the UI thread meanwhile.
class HoldAt {
public:
    HoldAt(QObject* window, int step, std::function<void()> action) {
        SetJobStepHookForTesting([window, step, action](int reached) {
            if (reached == step) QMetaObject::invokeMethod(window, action, Qt::BlockingQueuedConnection);
        });
    }
    ~HoldAt() { SetJobStepHookForTesting(nullptr); }
    HoldAt(const HoldAt&) = delete;
    HoldAt& operator=(const HoldAt&) = delete;
};

// A source of four diced files ready to dice, or its sealed set ready to restore.
struct JobScene {
    TempFolder sourceFolder;
    TempFolder restoreFolder;
    std::string source = sourceFolder.file("photo.jpg");
    Bytes bytes = RandomBytes(kSourceBytes, 7);
    WindowFixture f;

    JobScene() {
        WriteFileBytes(source, bytes);
        f.state.DiceSize = kDiceSize;
        f.window().show();
    }
    void planDice() { f.newFile(source); }
    void planSealedRestore(const DicedSetOnDisk& set) {
        f.openFile(set.member(1));
        f.changeFolder(restoreFolder.path().string());
        f.ui.texts.push_back("secret");
    }
    // The same, with a file of bytes old standing at the restored name; its path.
    std::string planSealedRestoreOver(const DicedSetOnDisk& set, const Bytes& old) {
        const std::string existing = restoreFolder.file("photo.jpg");
        WriteFileBytes(existing, old);
        planSealedRestore(set);
        return existing;
    }
    std::string member(int number) const { return MakeDicedName(source, number); }
};

}  // namespace

class JobControlTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetJobStepHookForTesting(nullptr); }

    void cancelStopsTheJobAndKeepsNothing_data() {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("step");  // the diced files written when Cancel comes
        for (const bool restore : {false, true})
            for (const bool escape : {false, true})
                for (const int step : {1, 2, 3}) {
                    const QString name = QString("%1, %2, after file %3")
                                             .arg(restore ? "sealed restore" : "dice")
                                             .arg(escape ? "Escape" : "Cancel")
                                             .arg(step);
                    QTest::newRow(qPrintable(name)) << restore << escape << step;
                }
    }

    void cancelStopsTheJobAndKeepsNothing() {
        QFETCH(bool, restore);
        QFETCH(bool, escape);
        QFETCH(int, step);
        JobScene scene;
        WindowFixture& f = scene.f;
        TFrmMain& w = f.window();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        std::optional<DicedSetOnDisk> set;
        if (restore) {
            set.emplace("photo.jpg", kSourceBytes, kDiceSize, "secret");
            scene.planSealedRestore(*set);
        } else {
            scene.planDice();
        }
        const std::string plan = restore ? "restore" : "dice";
        const auto setBefore = restore ? Names(set->folder.path()) : std::set<std::string>{};

        int barDuringJob = -1;
        QString waitAfterCancel;
        HoldAt hold(&w, step, [&] {
            barDuringJob = w.ProgressBar1->value();
            if (escape)
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                QTest::mouseClick(w.BtnCancel, Qt::LeftButton);
            if (w.LblWait->isVisible()) waitAfterCancel = w.LblWait->text();
        });
        (restore ? w.MnuRestore : w.MnuDice)->trigger();

        QCOMPARE(barDuringJob, step);
        QCOMPARE(waitAfterCancel, kStopping);  // said at once, before the job has ended
        QCOMPARE(f.ui.messages.back().text, restore ? kRestoreCancelled : kDiceCancelled);
        QCOMPARE(f.ui.messages.back().caption, std::string("Quarvel"));
        QCOMPARE(f.ui.messages.back().icon, MessageIcon::Information);
        QCOMPARE(f.ui.messages.back().buttons, MessageButtons::Ok);
        QVERIFY(!f.ui.waitAtMessage.back());
        QCOMPARE(w.ProgressBar1->value(), 0);
        QVERIFY(!f.ui.busy);
        QCOMPARE(CommandState(w), plan);  // the plan stays on show, its commands back on
        QVERIFY(w.MnuNew->isEnabled());
        QVERIFY(w.BtnChangeDir->isEnabled());
        QVERIFY(w.acceptDrops());
        if (restore) {
            QVERIFY(Names(scene.restoreFolder.path()).empty());
            QCOMPARE(Names(set->folder.path()), setBefore);
        } else {
            QCOMPARE(Names(scene.sourceFolder.path()), std::set<std::string>{"photo.jpg"});
        }
    }

    // An existing file in the way is replaced only by a whole result.
    void aCancelledRestoreLeavesTheExistingFile() {
        JobScene scene;
        WindowFixture& f = scene.f;
        TFrmMain& w = f.window();
        DicedSetOnDisk set("photo.jpg", kSourceBytes, kDiceSize, "secret");
        const Bytes old = RandomBytes(500, 3);
        const std::string existing = scene.planSealedRestoreOver(set, old);
        f.ui.answers = {MessageAnswer::Yes};  // overwrite
        HoldAt hold(&w, 2, [&] { w.BtnCancelClick(); });
        w.MnuRestore->trigger();
        QCOMPARE(f.ui.messages.back().text, kRestoreCancelled);
        QVERIFY(ReadFileBytes(existing) == old);
        QCOMPARE(Names(scene.restoreFolder.path()), std::set<std::string>{"photo.jpg"});
    }

    // The overwrite question and the password prompt come before the job: the window's commands
    // are still on while they are asked. What the job says (the password refused, "Done!") comes
    // from the job, with the commands off.
    void restoreAsksItsQuestionsBeforeTheJob_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<MessageAnswer>("overwrite");
        QTest::addColumn<QString>("commandsOnAtEachExchange");
        QTest::addColumn<bool>("restored");
        QTest::newRow("both answered") << "secret" << MessageAnswer::Yes << "110" << true;
        QTest::newRow("overwrite declined") << "secret" << MessageAnswer::No << "1" << false;
        QTest::newRow("no password typed") << "" << MessageAnswer::Yes << "110" << false;
        QTest::newRow("wrong password") << "sesame" << MessageAnswer::Yes << "110" << false;
    }
    void restoreAsksItsQuestionsBeforeTheJob() {
        QFETCH(QString, password);
        QFETCH(MessageAnswer, overwrite);
        QFETCH(QString, commandsOnAtEachExchange);
        QFETCH(bool, restored);
        JobScene scene;
        WindowFixture& f = scene.f;
        TFrmMain& w = f.window();
        DicedSetOnDisk set("photo.jpg", kSourceBytes, kDiceSize, "secret");
        const std::string existing = scene.planSealedRestoreOver(set, RandomBytes(500, 3));
        f.ui.texts = {password.toStdString()};
        f.ui.answers = {overwrite};
        QString commandsOn;
        std::vector<int> stepsReached;
        f.ui.onQuestion = [&] { commandsOn += w.MnuNew->isEnabled() ? "1" : "0"; };
        SetJobStepHookForTesting([&](int step) { stepsReached.push_back(step); });

        w.MnuRestore->trigger();

        QCOMPARE(commandsOn, commandsOnAtEachExchange);
        QCOMPARE(f.ui.textKinds.size(), overwrite == MessageAnswer::No ? size_t{0} : size_t{1});
        QCOMPARE(stepsReached.empty(), !restored);
        QCOMPARE(ReadFileBytes(existing) == set.bytes, restored);
    }

    // While the job is held at its second file: timers fire on the UI thread, every command but
    // Cancel (and closing) is off, and a click on New does nothing, then or later.
    void theWindowLivesDuringAJob() {
        JobScene scene;
        WindowFixture& f = scene.f;
        TFrmMain& w = f.window();
        scene.planDice();
        f.ui.files.push_back(scene.source);  // would be taken by a New that ran
        f.ui.answers = {MessageAnswer::No};

        std::atomic<int> ticks{0};
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(1);
        std::vector<QString> stillOn;
        bool ticked = false, cancelOn = false, exitOn = false, dropsTaken = true, waitShown = false, busy = false;
        auto lookAndClick = [&] {
            for (QObject* control : std::initializer_list<QObject*>{
                     w.MnuNew, w.MnuOpen, w.MnuDice, w.MnuRestore, w.MnuDiceFileSize, w.MnuChngPwrd->menuAction(),
                     w.MnuRecovery->menuAction(), w.MnuContents, w.MnuAbout, w.TlbtnNew, w.TlbtnOpen, w.TlbtnDice,
                     w.TlbtnRestore, w.BtnChangeDir, w.BtnChangeDiceSize, w.ChkPassword})
                if (control->property("enabled").toBool()) stillOn.push_back(control->objectName());
            cancelOn = w.BtnCancel->isEnabled();
            exitOn = w.MnuExit->isEnabled();
            dropsTaken = w.acceptDrops();
            waitShown = w.LblWait->isVisible();
            busy = f.ui.busy;
            QTest::mouseClick(w.TlbtnNew, Qt::LeftButton);
            w.MnuNew->trigger();
            w.grab().save("job_under_way.png");
        };
        SetJobStepHookForTesting([&](int step) {
            if (step != 2) return;
            // On the worker: the UI thread's timer must go on firing while the job waits here.
            const int start = ticks.load();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (ticks.load() < start + 5 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ticked = ticks.load() >= start + 5;
            QMetaObject::invokeMethod(&w, lookAndClick, Qt::BlockingQueuedConnection);
        });
        w.MnuDice->trigger();
        QCoreApplication::processEvents();

        QVERIFY(ticked);
        QCOMPARE(stillOn, std::vector<QString>{});
        QVERIFY(cancelOn);
        QVERIFY(exitOn);
        QVERIFY(!dropsTaken);
        QVERIFY(waitShown);
        QVERIFY(busy);
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{kDone});
        QCOMPARE(f.ui.files.size(), size_t{1});  // New never asked for a file
        QVERIFY(std::filesystem::exists(scene.member(4)));
    }

    void closingDuringAJobAsksFirst_data() {
        QTest::addColumn<bool>("stop");
        QTest::newRow("No: the job goes on") << false;
        QTest::newRow("Yes: stopped, cleaned up, closed") << true;
    }

    void closingDuringAJobAsksFirst() {
        QFETCH(bool, stop);
        JobScene scene;
        WindowFixture& f = scene.f;
        TFrmMain& w = f.window();
        scene.planDice();
        f.ui.answers = {stop ? MessageAnswer::Yes : MessageAnswer::No, MessageAnswer::No};
        QString waitAfterAnswer;
        HoldAt hold(&w, 2, [&] {
            w.MnuExit->trigger();
            waitAfterAnswer = w.LblWait->text();
        });
        w.MnuDice->trigger();

        const Message& question = f.ui.messages.front();
        QCOMPARE(question.text, std::string("A job is still running. Stop it and quit?"));
        QCOMPARE(question.caption, std::string("Quarvel"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.defaultAnswer, MessageAnswer::No);
        if (stop) {
            QCOMPARE(waitAfterAnswer, kStopping);
            QCOMPARE(f.ui.messages.size(), size_t{1});  // quitting: no further box
            QCOMPARE(Names(scene.sourceFolder.path()), std::set<std::string>{"photo.jpg"});
            QCoreApplication::processEvents();  // the close waits for nothing but the clean-up
            QVERIFY(!w.isVisible());
        } else {
            QVERIFY(waitAfterAnswer != kStopping);
            QCOMPARE(f.ui.messages.back().text, kDone);
            QVERIFY(std::filesystem::exists(scene.member(4)));
            QCoreApplication::processEvents();
            QVERIFY(w.isVisible());
        }
    }

    // The job ends while the user is asked whether to quit: its "Done!" waits for the answer
    // rather than coming up over the question, and is not asked at all when the answer is Yes
    // (the set is whole and kept; the program quits).
    void aJobThatEndsDuringTheQuitQuestionWaitsForTheAnswer_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Yes: quits without Done") << MessageAnswer::Yes;
        QTest::newRow("No: Done after the answer") << MessageAnswer::No;
    }

    void aJobThatEndsDuringTheQuitQuestionWaitsForTheAnswer() {
        QFETCH(MessageAnswer, answer);
        JobScene scene;
        WindowFixture& f = scene.f;
        TFrmMain& w = f.window();
        scene.planDice();
        f.ui.answers = {answer, MessageAnswer::No};
        std::atomic<bool> questionUp{false};
        size_t shownDuringQuestion = 0;
        f.ui.onQuestion = [&] {
            if (questionUp.exchange(true)) return;
            QTest::qWait(300);  // long enough for the job to end and say so
            shownDuringQuestion = f.ui.messages.size();
        };
        SetJobStepHookForTesting([&](int step) {
            if (step != 4) return;  // the set is whole: nothing is left to cancel
            QMetaObject::invokeMethod(&w, [&] { w.MnuExit->trigger(); }, Qt::QueuedConnection);
            while (!questionUp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        w.MnuDice->trigger();
        QCoreApplication::processEvents();

        QCOMPARE(shownDuringQuestion, size_t{0});
        const std::vector<std::string> quit{"A job is still running. Stop it and quit?"};
        const std::vector<std::string> quitThenDone{quit.front(), kDone};
        QCOMPARE(f.ui.messageTexts(), answer == MessageAnswer::Yes ? quit : quitThenDone);
        QCOMPARE(w.isVisible(), answer == MessageAnswer::No);
        QVERIFY(std::filesystem::exists(scene.member(4)));
    }

    // A logout arrives through the event loop while the job runs on; here the job waits at diced
    // file 2 until it sees the cancel or the answer has been given.
    void aLogoutDuringAJobIsMetAsAClose_data() {
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("agreed");
        QTest::newRow("asked, No: the job goes on") << true << MessageAnswer::No << false;
        QTest::newRow("asked, Yes: stopped and cleaned up") << true << MessageAnswer::Yes << true;
        QTest::newRow("no asking: stopped and cleaned up") << false << MessageAnswer::No << true;
    }

    void aLogoutDuringAJobIsMetAsAClose() {
        QFETCH(bool, mayAsk);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, agreed);
        JobScene scene;
        WindowFixture& f = scene.f;
        TFrmMain& w = f.window();
        scene.planDice();
        f.ui.answers = {answer, MessageAnswer::No};
        std::atomic<bool> answered{false};
        std::optional<bool> result;
        std::set<std::string> leftWhenAgreed;
        SetJobStepHookForTesting([&](int reached) {
            if (reached != 2) return;
            QMetaObject::invokeMethod(&w, [&] {
                result = w.AgreeToEndSession(mayAsk);
                leftWhenAgreed = Names(scene.sourceFolder.path());
                answered = true;
            }, Qt::QueuedConnection);
            while (!answered && !JobCancelRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        w.MnuDice->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(answered, 60000);

        QCOMPARE(*result, agreed);
        const bool asked = !f.ui.messages.empty() && f.ui.messages.front().kind == MessageKind::ConfirmQuit;
        QCOMPARE(asked, mayAsk);
        if (agreed) {
            QCOMPARE(leftWhenAgreed, std::set<std::string>{"photo.jpg"});  // cleaned up before the answer
            QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 60000);
        } else {
            QCOMPARE(f.ui.messages.back().text, kDone);
            QVERIFY(std::filesystem::exists(scene.member(4)));
        }
    }

    // An exception on the worker reaches the command's boundary: one standard error box, the
    // window put right, the program still running.
    void anExceptionOnTheWorkerEndsTheCommandWithAMessage() {
        JobScene scene;
        WindowFixture& f = scene.f;
        TFrmMain& w = f.window();
        scene.planDice();
        SetJobStepHookForTesting([](int step) {
            if (step == 2) throw std::runtime_error("Disk on fire.");
        });
        w.MnuDice->trigger();
        QCOMPARE(f.ui.messages.back().text, std::string("Disk on fire."));
        QCOMPARE(f.ui.messages.back().icon, MessageIcon::Error);
        QCOMPARE(w.ProgressBar1->value(), 0);
        QVERIFY(!f.ui.busy);
        QCOMPARE(CommandState(w), std::string("dice"));
        QVERIFY(w.MnuNew->isEnabled());
        QCOMPARE(Names(scene.sourceFolder.path()), std::set<std::string>{"photo.jpg"});
    }
};

QTEST_MAIN(JobControlTest)
#include "job_control_test.moc"
