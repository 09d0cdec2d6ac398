// Recovery data from the window: the Options menu's choice, its line in the dice plan, the
// files a dice job writes, and the offer to rebuild a set before restoring it.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <map>

#include "app/job_dialogue.h"
#include "files/partial_file.h"
#include "format/diced_set.h"
#include "recovery/recovery_creator.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

const std::string kDone = "Done!\r\nOpen Target Folder?";

// Every file of folder by name, with its bytes.
std::map<std::string, Bytes> Contents(const TempFolder& folder) {
    std::map<std::string, Bytes> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        contents[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    return contents;
}

// A source of four diced files of 32 KB in its own folder, planned for dicing.
struct RecoveryBench {
    TempFolder folder;
    std::string source = folder.file("song.flac");
    Bytes bytes = RandomBytes(100000, 5);
    WindowFixture f;

    RecoveryBench() {
        WriteFileBytes(source, bytes);
        f.state.DiceSize = 32768;
        f.newFile(source);
    }
    std::string member(int number) const { return MakeDicedName(source, number); }
    void choose(const char* action) { f.find<QAction>(action)->trigger(); }
    // Dices with the choice made, answering No to opening the folder, and Yes to replacing the
    // set diced before when there is one.
    void dice(bool replacing = false) {
        f.ui.answers = replacing ? std::deque{MessageAnswer::Yes, MessageAnswer::No} : std::deque{MessageAnswer::No};
        f.window().MnuDice->trigger();
        QCOMPARE(f.ui.messages.size(), size_t(replacing ? 2 : 1));
        QVERIFY(!replacing || f.ui.messages.front().kind == MessageKind::ConfirmReplaceSet);
        QCOMPARE(f.ui.messages.back().text, kDone);
        f.ui.messages.clear();
    }
    // Restores into the set's folder (the source moved away first), answering No to opening it.
    void restore() {
        std::filesystem::rename(source, source + ".orig");
        f.ui.answers.push_back(MessageAnswer::No);
        f.window().MnuRestore->trigger();
        QCOMPARE(f.ui.messages.back().text, kDone);
        QVERIFY(ReadFileBytes(source) == bytes);
    }
};

}  // namespace

class RecoveryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void menuChoiceShowsInTheDicePlan() {
        RecoveryBench bench;
        auto* menu = bench.f.find<QMenu>("MnuRecovery");
        QVERIFY(menu != nullptr);
        QVERIFY(bench.f.window().MnuOptions->actions().contains(menu->menuAction()));
        QStringList captions;
        for (const QAction* action : menu->actions()) captions << action->text();
        QCOMPARE(captions, QStringList({"&None", "&1 Diced File's Worth", "&2 Diced Files' Worth", "&3 Diced Files' Worth",
                                        "&4 Diced Files' Worth", "&5 Diced Files' Worth", "1&0 Diced Files' Worth"}));
        QVERIFY(bench.f.find<QAction>("MnuRecovery0")->isChecked());
        auto* line = bench.f.find<QLabel>("LblRecovery");
        QVERIFY(line->isVisibleTo(bench.f.window().PnlFileInfo));
        QCOMPARE(line->text(), QString("Recovery data: none"));

        bench.choose("MnuRecovery2");
        QCOMPARE(line->text(), QString("Recovery data: 2 diced files' worth"));
        bench.choose("MnuRecovery10");  // more than the set has: held to its four diced files
        QCOMPARE(line->text(), QString("Recovery data: 4 diced files' worth"));
        if (const char* shot = std::getenv("QUARVEL_SHOT")) bench.f.window().grab().save(shot);
    }

    void diceWritesRecoveryAndRestoreOffersToRebuildAMissingFile() {
        RecoveryBench bench;
        bench.choose("MnuRecovery1");
        bench.dice();
        QVERIFY(std::filesystem::exists(bench.source + ".par2"));
        QVERIFY(std::filesystem::exists(bench.source + ".vol0+8.par2"));

        std::filesystem::remove(bench.member(3));
        bench.f.ui.answers = {MessageAnswer::Yes};
        bench.f.openFile(bench.member(1));
        QCOMPARE(bench.f.ui.messages.size(), size_t{2});
        const Message& offer = bench.f.ui.messages.front();
        QCOMPARE(offer.text, bench.member(3) + " is missing.\r\nRebuild it from the recovery data?");
        QCOMPARE(offer.caption, std::string("Recovery Data"));
        QCOMPARE(offer.buttons, MessageButtons::YesNo);
        // And once rebuilt, says what it did.
        const Message& rebuilt = bench.f.ui.messages.back();
        QCOMPARE(rebuilt.text, "Rebuilt from the recovery data:\r\n" + bench.member(3));
        QCOMPARE(rebuilt.caption, std::string("Recovery Data"));
        QCOMPARE(rebuilt.buttons, MessageButtons::Ok);
        QCOMPARE(CommandState(bench.f.window()), std::string("restore"));
        // The rebuild said it was under way, as a job does.
        const std::vector<std::string>& events = bench.f.ui.events;
        QVERIFY(std::find(events.begin(), events.end(), "wait:Rebuilding diced files...please wait...") != events.end());
        bench.restore();
    }

    void aDamagedFileIsOfferedAgainAtRestoreAndItsCopyDroppedAfter() {
        RecoveryBench bench;
        bench.choose("MnuRecovery1");
        bench.dice();
        Bytes damaged = ReadFileBytes(bench.member(2));
        damaged[777] ^= 1;
        WriteFileBytes(bench.member(2), damaged);

        bench.f.ui.answers = {MessageAnswer::No};
        bench.f.openFile(bench.member(1));
        QCOMPARE(bench.f.ui.messages.front().text, bench.member(2) + " is damaged.\r\nRebuild it from the recovery data?");
        bench.f.ui.messages.clear();
        bench.f.ui.answers = {MessageAnswer::Yes};
        bench.restore();
        QCOMPARE(bench.f.ui.messageTexts(),
                 (std::vector<std::string>{bench.member(2) + " is damaged.\r\nRebuild it from the recovery data?",
                                           "Rebuilt from the recovery data:\r\n" + bench.member(2), kDone}));
        // The damaged copy went once the rebuilt set checked whole.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(bench.member(2)).parent_path()))
            QVERIFY(entry.path().filename().string().find(kDamagedCopyMark) == std::string::npos);
    }

    // Opening a set whose check or rebuild is cancelled: meanwhile the panel shows that set at
    // work (both job commands off) with the wait text and a moving bar; afterwards the message
    // says what happened, the set's folder is as it was, and the plan that was on show is back
    // with its commands referring to it. "last" cancels as the rebuilt file goes into place.
    void aCancelledCheckOrRebuildChangesNothing_data() {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("before");
        QTest::newRow("check, dice plan on show") << "Checking" << "first" << "dice";
        QTest::newRow("check, another set on show") << "Checking" << "first" << "restore";
        QTest::newRow("rebuild, dice plan on show") << "Rebuilding" << "first" << "dice";
        QTest::newRow("rebuild done, another set on show") << "Rebuilding" << "last" << "restore";
    }

    void aCancelledCheckOrRebuildChangesNothing() {
        QFETCH(QString, stage);
        QFETCH(QString, at);
        QFETCH(QString, before);
        RecoveryBench bench;
        TFrmMain& w = bench.f.window();
        w.show();
        bench.choose("MnuRecovery1");
        bench.dice();
        std::filesystem::remove(bench.member(3));
        const auto setBefore = Contents(bench.folder);
        DicedSetOnDisk other("other.dat", 100000, 32768);
        std::filesystem::remove(other.source);
        if (before == "restore") bench.f.openFile(other.member(1));
        const QStringList planned = Snapshot(bench.f);

        QStringList atWork;
        int bar = 0;
        SetJobStepHookForTesting([&](int) {
            QMetaObject::invokeMethod(&w, [&] {
                if (!atWork.isEmpty() || !w.LblWait->text().startsWith(stage)) return;
                if (at == "last" && w.ProgressBar1->value() < w.ProgressBar1->maximum()) return;
                atWork << QString::fromStdString(CommandState(w)) << w.LblFileName->text() << w.LblFileSize->text()
                       << w.LblDicedFileNumber->text() << w.LblWait->text();
                bar = w.ProgressBar1->value();
                QTest::mouseClick(w.BtnCancel, Qt::LeftButton);
            }, Qt::BlockingQueuedConnection);
        });
        bench.f.ui.messages.clear();
        bench.f.ui.answers = {MessageAnswer::Yes};  // rebuild
        bench.f.openFile(bench.member(1));
        SetJobStepHookForTesting(nullptr);

        QCOMPARE(atWork, QStringList({"panel shown", "song.flac", stage + "...", stage + "...",
                                      stage + " diced files...please wait..."}));
        QVERIFY(bar >= 1);
        QCOMPARE(bench.f.ui.messages.back().text, stage.toStdString() + " cancelled. Nothing was changed.");
        QVERIFY(Contents(bench.folder) == setBefore);
        QCOMPARE(Snapshot(bench.f), planned);
        if (before == "restore") {
            bench.f.ui.answers = {MessageAnswer::No};
            w.MnuRestore->trigger();
            QCOMPARE(bench.f.ui.messages.back().text, kDone);
            QVERIFY(ReadFileBytes(other.source) == other.bytes);
        }
    }

    // Diced anew without recovery data, the set keeps none of the old: it described the diced
    // files the dice replaced.
    void aDiceWithoutRecoveryDataRemovesTheOldOnes() {
        RecoveryBench bench;
        bench.choose("MnuRecovery1");
        bench.dice();
        QVERIFY(std::filesystem::exists(bench.source + ".vol0+8.par2"));
        bench.choose("MnuRecovery0");
        bench.dice(true);
        QVERIFY(!std::filesystem::exists(bench.source + ".par2"));
        QVERIFY(!std::filesystem::exists(bench.source + ".vol0+8.par2"));
    }

    // Recovery data made after a byte of diced file 3 changed rebuilds a file that matches it
    // but not the set's CRC-32: the rebuild is checked at once, and everything is put back.
    void aRebuiltSetThatFailsItsCheckIsPutBack() {
        RecoveryBench bench;
        bench.dice();
        Bytes third = ReadFileBytes(bench.member(3));
        third[500] ^= 1;
        WriteFileBytes(bench.member(3), third);
        recovery::RecoveryPlan plan = recovery::PlanForDicedSet(bench.source, 4, 32768, 1);
        plan.sync = false;
        recovery::CreateRecoveryFiles(plan);
        std::filesystem::remove(bench.member(3));
        const auto before = Contents(bench.folder);
        bench.f.ui.answers = {MessageAnswer::Yes};
        bench.f.openFile(bench.member(1));
        QCOMPARE(bench.f.ui.messageTexts().at(1),
                 std::string("The rebuilt set does not pass its own check: every file was put back as it was."));
        QVERIFY(Contents(bench.folder) == before);
    }

    void withoutRecoveryDataTheSetCheckSpeaksAsBefore() {
        RecoveryBench bench;
        bench.dice();
        QVERIFY(!std::filesystem::exists(bench.source + ".par2"));
        std::filesystem::remove(bench.member(3));
        bench.f.openFile(bench.member(1));
        QCOMPARE(bench.f.ui.messageTexts(), std::vector<std::string>{"Can't find file: \"" + bench.member(3) + "\"."});
    }
};

QTEST_MAIN(RecoveryWindowTest)
#include "recovery_window_test.moc"
