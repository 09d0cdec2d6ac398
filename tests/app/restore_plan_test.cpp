// The restore plan in the window: the panel it shows and the set checks that refuse it.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <filesystem>

#include "format/diced_header.h"
#include "format/diced_set.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

class RestorePlanTest : public QObject {
    Q_OBJECT

private slots:
    void panelShowsTheRestoreLayout() {
        DicedSetOnDisk set("report.dat", 100000, 32768);
        WindowFixture f;
        f.window().ChkPassword->setChecked(true);
        f.openFile(set.member(3));
        QVERIFY(f.ui.messages.empty());
        TFrmMain& w = f.window();
        const QString folder = QString::fromStdString(set.folder.path().string());
        QCOMPARE(CommandState(w), std::string("restore"));
        QCOMPARE(f.state.DicedBase, set.source);
        QCOMPARE(f.text("Label1"), QString("Restored file name:"));
        QCOMPARE(f.text("Label5"), QString("Restored file size:"));
        QCOMPARE(f.text("LblFileName"), QString("report.dat"));
        QCOMPARE(f.text("LblFileSize"), QString("100000"));
        QCOMPARE(f.text("LblTargetFolder"), folder);
        QCOMPARE(QString::fromStdString(f.state.TargetFolder), folder);
        QCOMPARE(f.text("LblDicedFileNumber"), QString("4"));
        QCOMPARE(w.ProgressBar1->maximum(), 4);
        QCOMPARE(f.text("LblDicedFileSize"), QString("1400832"));  // DiceSize, on a hidden row
        for (QWidget* row : {static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.LblDicedFileSize),
                             static_cast<QWidget*>(w.BtnChangeDiceSize), static_cast<QWidget*>(w.Bevel3),
                             static_cast<QWidget*>(w.ChkPassword)})
            QVERIFY2(!row->isVisibleTo(&w), qPrintable(row->objectName()));
        QVERIFY(w.ChkPassword->isChecked());
    }

    // A set copied from FAT media, its names in upper case: the Open dialog lists it, and the
    // plan and the job find every member by the same name with the suffix in any case.
    void anUpperCaseSetIsPlannedAndRestored() {
        DicedSetOnDisk set("scan.tif", 100000, 32768);
        for (int k = 1; k <= 4; ++k) {
            const std::string member = set.member(k);
            std::filesystem::rename(member, member.substr(0, member.size() - 4) + ".QVL");
        }
        std::filesystem::remove(set.source);
        WindowFixture f;
        f.openFile(set.source + "-02.QVL");
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(CommandState(f.window()), std::string("restore"));
        QCOMPARE(f.text("LblDicedFileNumber"), QString("4"));
        f.ui.answers.push_back(MessageAnswer::No);  // leave the folder closed
        f.window().MnuRestoreClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Done!\r\nOpen Target Folder?"});
        QVERIFY(ReadFileBytes(set.source) == set.bytes);
    }

    // The set's own folder may take no files (a CD, someone else's folder): the plan stays on
    // show so that Change... can pick another folder, and says so; Restore refuses until then.
    void aSetFolderThatTakesNoFilesIsNamed() {
        DicedSetOnDisk set("report.dat", 100000, 32768);
        std::filesystem::remove(set.source);
        const std::string folder = set.folder.path().string();
        const std::string refusal = "Can't write to folder: \"" + folder + "\".\r\nRead-only file system.";
        WindowFixture f;
        f.unwritable[folder] = "Read-only file system";
        f.openFile(set.member(1));
        QCOMPARE(CommandState(f.window()), std::string("restore"));
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{refusal});
        QCOMPARE(f.ui.messages[0].caption, std::string("Can't restore file."));
        QVERIFY(!f.window().LblTargetFolder->toolTip().isEmpty());  // the folder is marked

        f.ui.messages.clear();
        f.window().MnuRestoreClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{refusal});
        QVERIFY(!std::filesystem::exists(set.source));

        TempFolder elsewhere;
        f.ui.messages.clear();
        f.changeFolder(elsewhere.path().string());
        QVERIFY(f.ui.messages.empty());
        QVERIFY(f.window().LblTargetFolder->toolTip().isEmpty());
        f.ui.answers.push_back(MessageAnswer::No);
        f.window().MnuRestoreClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Done!\r\nOpen Target Folder?"});
        QVERIFY(ReadFileBytes(elsewhere.file("report.dat")) == set.bytes);
    }

    void anyMemberGivesTheSamePlan() {
        DicedSetOnDisk set("report.dat", 100000, 32768);
        WindowFixture first;
        first.openFile(set.member(1));
        WindowFixture third;
        third.openFile(set.member(3));
        QCOMPARE(Snapshot(third), Snapshot(first));
    }

    // The header's size is unsigned: a top bit set shows as a large number, never a negative one.
    void sizeIsShownUnsigned() {
        TempFolder folder;
        const std::string base = folder.file("huge.bin");
        DicedHeader header;
        QVERIFY(WriteDicedHeader(MakeDicedName(base, 1), OpenMode::OpenCreate, header, HeaderPlan{1, INT32_MIN, false}));
        WindowFixture f;
        f.openFile(MakeDicedName(base, 1));
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.text("LblFileSize"), QString("2147483648"));
    }

    void refusedSetsLeaveTheDicePlan_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("caption");
        QTest::newRow("missing member") << "remove 2" << "Can't restore file.";
        QTest::newRow("foreign diced file 1") << "foreign 1" << "Wrong File Format";
        QTest::newRow("name without the suffix") << "source" << "Can't restore file.";
    }

    // The set check's own message, and the dice plan stays as it was for the Dice command.
    void refusedSetsLeaveTheDicePlan() {
        QFETCH(QString, damage);
        QFETCH(QString, caption);
        DicedSetOnDisk set("report.dat", 100000, 32768);
        std::string chosen = set.member(1);
        if (damage == "remove 2") std::filesystem::remove(set.member(2));
        if (damage == "foreign 1") WriteFileBytes(set.member(1), RandomBytes(400, 3));
        if (damage == "source") chosen = set.source;

        WindowFixture f;
        f.sizeByPath["/data/plan.bin"] = 5000000;
        f.newFile("/data/plan.bin");
        const QStringList planned = Snapshot(f);
        f.openFile(chosen);
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(QString::fromStdString(f.ui.messages.front().caption), caption);
        QCOMPARE(Snapshot(f), planned);
        QCOMPARE(f.state.DicedBase, std::string());  // no set is on show
    }

    // A restore plan on show stays the one its Restore command restores when another set is
    // refused: the refused set is not the one on show.
    void aRefusedSetLeavesRestoreWithTheSetOnShow() {
        DicedSetOnDisk shown("report.dat", 100000, 32768);
        DicedSetOnDisk refused("other.dat", 100000, 32768);
        std::filesystem::remove(refused.member(2));
        std::filesystem::remove(shown.source);
        WindowFixture f;
        f.openFile(shown.member(1));
        const QStringList planned = Snapshot(f);
        f.openFile(refused.member(1));
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Can't find file: \"" + refused.member(2) + "\"."});
        QCOMPARE(Snapshot(f), planned);

        f.ui.messages.clear();
        f.ui.answers = {MessageAnswer::No};
        f.window().MnuRestoreClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Done!\r\nOpen Target Folder?"});
        QVERIFY(ReadFileBytes(shown.source) == shown.bytes);
    }
};

QTEST_MAIN(RestorePlanTest)
#include "restore_plan_test.moc"
