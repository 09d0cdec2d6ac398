// The target folder command: the browser, the drive tests and the folder it keeps.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

const std::string kChosen = "/mnt/elsewhere/sets";

// A dice plan of 1,400,833 bytes, which needs 1,681,000 free bytes.
void PlanOneByteOver(WindowFixture& f) {
    f.sizeByPath["/data/source.bin"] = 1400833;
    f.newFile("/data/source.bin");
    QVERIFY(f.ui.messages.empty());
}

}  // namespace

class TargetFolderTest : public QObject {
    Q_OBJECT

private slots:
    void refusals_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<QString>("text");
        QTest::newRow("drive cannot be queried") << qint64(-1) << "Destination drive is unavailable.";
        QTest::newRow("no free byte") << qint64(0) << "Destination drive is read-only.";
        QTest::newRow("one byte short")
            << qint64(1680999) << "Destination drive is too full or too small to copy diced files to.";
    }

    void refusals() {
        QFETCH(qint64, free);
        QFETCH(QString, text);
        WindowFixture f;
        PlanOneByteOver(f);
        f.freeByPath[kChosen] = free;
        const QStringList before = Snapshot(f);
        f.changeFolder(kChosen);
        QCOMPARE(f.spaceQueries.back(), kChosen);
        QCOMPARE(f.ui.messages.size(), size_t{1});
        const Message& refusal = f.ui.messages.front();
        QCOMPARE(QString::fromStdString(refusal.text), text);
        QCOMPARE(refusal.caption, std::string("Can't copy diced files."));
        QCOMPARE(refusal.icon, MessageIcon::Information);
        QCOMPARE(refusal.buttons, MessageButtons::Ok);
        QCOMPARE(Snapshot(f), before);
    }

    void exactlyEnoughSpaceIsTaken() {
        WindowFixture f;
        PlanOneByteOver(f);
        f.freeByPath[kChosen] = 1681000;
        f.changeFolder(kChosen);
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.TargetFolder, kChosen);
        QCOMPARE(f.text("LblTargetFolder"), QString::fromStdString(kChosen));
        QCOMPARE(f.state.DicedCount, 2);  // the rest of the plan stays
    }

    void cancellingChangesNothing() {
        WindowFixture f;
        PlanOneByteOver(f);
        const QStringList before = Snapshot(f);
        f.changeFolder("");
        QCOMPARE(f.ui.events.back(), std::string("folder:Select target folder:"));
        QVERIFY(f.ui.messages.empty());
        QVERIFY(f.spaceQueries.size() == 1);  // only the plan's own
        QCOMPARE(Snapshot(f), before);
    }

    // The space test measures the last dice plan's source in every state; without one, any
    // drive with a free byte will do.
    void aRestorePlanMeasuresTheLastDiceSource() {
        DicedSetOnDisk set("set.dat", 70000, 32768);
        WindowFixture f;
        f.openFile(set.member(1));
        f.freeByPath[kChosen] = 1;
        f.changeFolder(kChosen);
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.TargetFolder, kChosen);

        WindowFixture g;
        PlanOneByteOver(g);
        g.openFile(set.member(1));
        g.freeByPath[kChosen] = 1680999;
        g.changeFolder(kChosen);
        QCOMPARE(g.ui.messages.size(), size_t{1});
        QCOMPARE(g.state.TargetFolder, set.folder.path().string());
    }

    void rootsKeepTheirSeparator_data() {
        QTest::addColumn<bool>("driveLetters");
        QTest::addColumn<QString>("folder");
        QTest::newRow("drive root") << true << "C:\\";
        QTest::newRow("file-system root") << false << "/";
    }

    void rootsKeepTheirSeparator() {
        QFETCH(bool, driveLetters);
        QFETCH(QString, folder);
        WindowFixture f(driveLetters ? kDriveLetterPaths : kPosixPaths);
        f.sizeByPath["/data/source.bin"] = 1400833;
        f.newFile("/data/source.bin");
        f.changeFolder(folder.toStdString());
        QCOMPARE(QString::fromStdString(f.state.TargetFolder), folder);
        QCOMPARE(f.text("LblTargetFolder"), folder);
    }

    // A folder where this user cannot create files passes the drive tests but is refused by name.
    void aFolderThatTakesNoFilesIsRefused() {
        WindowFixture f;
        PlanOneByteOver(f);
        f.unwritable[kChosen] = "Permission denied";
        const QStringList before = Snapshot(f);
        f.changeFolder(kChosen);
        QCOMPARE(f.ui.messageTexts(),
                 std::vector<std::string>{"Can't write to folder: \"" + kChosen + "\".\r\nPermission denied."});
        QCOMPARE(f.ui.messages[0].caption, std::string("Can't copy diced files."));
        QCOMPARE(Snapshot(f), before);
    }

    // However wide its letters, the folder shown stops short of the Change... button beside it,
    // keeping the beginning, "..." and the last folder.
    void aLongFolderStopsShortOfTheButton_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("narrow letters") << "/mnt/archive/illicit little files of little interest/sets";
        QTest::newRow("wide letters") << "/mnt/WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW/MMMM";
        QTest::newRow("a wide last folder") << "/mnt/x/MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
    }

    void aLongFolderStopsShortOfTheButton() {
        QFETCH(QString, folder);
        WindowFixture f(kPosixPaths);  // the paths below are made up, in POSIX form
        PlanOneByteOver(f);
        f.changeFolder(folder.toStdString());
        TFrmMain& w = f.window();
        QCOMPARE(QString::fromStdString(f.state.TargetFolder), folder);
        QVERIFY2(w.LblTargetFolder->geometry().right() < w.BtnChangeDir->x(), qPrintable(w.LblTargetFolder->text()));
        const QString shown = w.LblTargetFolder->text();
        QVERIFY2(shown.contains("..."), qPrintable(shown));
        const QString last = folder.mid(folder.lastIndexOf('/') + 1);
        if (shown.contains('/')) {
            QVERIFY2(shown.startsWith("/mnt/") && shown.endsWith("/" + last), qPrintable(shown));
        } else {
            QVERIFY2(last.endsWith(shown.mid(3)), qPrintable(shown));  // "..." and the end of the name
        }
    }

    void aLongFolderIsShortenedOnItsLabel() {
        WindowFixture f(kPosixPaths);  // the paths below are made up, in POSIX form
        PlanOneByteOver(f);
        const std::string folder = "/mnt/archive/Some very long folder name for testing purposes/sets";
        f.changeFolder(folder);
        QCOMPARE(f.state.TargetFolder, folder);
        QCOMPARE(f.text("LblTargetFolder"), QString("/mnt/archive/Some very long folder name fo.../sets"));
    }
};

QTEST_MAIN(TargetFolderTest)
#include "target_folder_test.moc"
