// The dice plan in the window: its refusals, its arithmetic on the panel, its target folder.
#include <QAction>
#include <QSettings>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/kept_dice_size.h"
#include "app/user_settings.h"
#include "support/test_files.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// Drives the main window through a WindowFixture that answers file sizes, free space and write
// refusals from maps, so the tests can plan files that do not exist. The usual order is to fill
// the maps and state, call newFile to plan a source, then compare the job state, the labels, the
// enabled commands and the recorded messages. A plan ends either in a refusal box, in a plan shown
// with its fault, or in one ready for Dice. The expected numbers follow one sum: a set holds the
// source plus 271 bytes, cut into files of the dice size. What the fixture is told must be in
// place before newFile, as the plan is made during that call.
constexpr qint64 kPlenty = qint64{1} << 40;
// Shared by the table-driven size tests; the path is only a key into the fixture's maps, so the
// file need not exist.
const std::string kSource = "/data/reports/source.bin";

// Whether the label's text is painted red, as it shows: its reddest pixel far redder than green
// or blue (the palette a test sets is not what a style paints with).
bool PaintedRed(QWidget* label) {
    // Grabbing renders the widget through its real style, so this sees a colour that a style sheet
    // or style overrides, which reading the palette would miss.
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The factor of two and the margin keep out white, grey and pale edge pixels: pure red
            // (200, 0, 0) passes as 200 > 40, while white fails as 255 is not above 550 and pink
            // (255, 128, 128) fails as 255 is not above 296.
            if (pixel.red() > 120 && pixel.red() > 2 * pixel.green() + 40 && pixel.red() > 2 * pixel.blue() + 40)
                return true;
        }
    return false;
}

}  // namespace

// QtTest runs each private slot as a test, feeds it the rows of the slot with the same name plus
// _data, and calls initTestCase once before the rest. Tests that use a window build their own
// fixture, so the kept settings are what can carry over from one test to the next.
class DicePlanTest : public QObject {
    Q_OBJECT

private slots:
    // The sizes this test takes are kept in a settings folder of its own.
    void initTestCase() {
        // This has to come before a QSettings object is made, since the path applies only to
        // objects constructed afterwards.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.path().string()));
    }

    void refusals_data() {
        // QFETCH finds a column by this name and insists on its exact type, which is why the rows
        // wrap plain numbers in qint64(...).
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("diceSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        const QString cantCopy = "Can't copy diced files.";
        const QString tooFull = "Destination drive is too full or too small to copy diced files to.";
        // Free space of -1 stands for a failed query, and it gets its own text rather than being
        // taken as a full drive.
        QTest::newRow("drive cannot be queried")
            << qint64(2000000) << qint64(-1) << 1400832 << "Destination drive is unavailable." << cantCopy;
        // A size of -1 falls under the too-small refusal even though there is plenty of room.
        QTest::newRow("file cannot be opened") << qint64(-1) << kPlenty << 1400832
                                               << "File is smaller than size of diced files." << "No dice files needed.";
        // The set needs 1.2 times the source free: 1400833 x 1.2 = 1680999.6, so 1680999 bytes
        // fall short. The counts test takes the same file with 1681000.
        QTest::newRow("one byte short of 1.2 x size") << qint64(1400833) << qint64(1680999) << 1400832 << tooFull << cantCopy;
        // This size would also give 100 files, one too many, but the lack of space is what gets
        // reported; with room, the same size shows its plan with a fault instead.
        QTest::newRow("100 files, without the space") << qint64(138682098) << qint64(1000) << 1400832 << tooFull
                                                      << cantCopy;
        // Here the small size wins over the missing space in the wording. The space still matters:
        // a 1000-byte file with room enough shows a plan and no box.
        QTest::newRow("too small, without the space") << qint64(1000) << qint64(10) << 1400832
                                                      << "File is smaller than size of diced files."
                                                      << "No dice files needed.";
    }

    // One information box with OK, and nothing else changes.
    void refusals() {
        QFETCH(qint64, size);
        QFETCH(qint64, free);
        QFETCH(int, diceSize);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        WindowFixture f;
        f.state.DiceSize = diceSize;
        f.sizeByPath[kSource] = size;
        f.freeByPath[kSource] = free;
        // Taken after the setup and before the plan, so a difference can come only from newFile.
        const QStringList before = Snapshot(f);
        f.newFile(kSource);
        QCOMPARE(f.ui.messages.size(), size_t{1});
        const Message& refusal = f.ui.messages.front();
        QCOMPARE(QString::fromStdString(refusal.text), text);
        QCOMPARE(QString::fromStdString(refusal.caption), caption);
        QCOMPARE(refusal.icon, MessageIcon::Information);
        QCOMPARE(refusal.buttons, MessageButtons::Ok);
        QCOMPARE(Snapshot(f), before);
    }

    // The refused file must not replace the planned one, neither on the panel nor in the job
    // state; otherwise Dice would act on a file whose plan was turned down.
    void aRefusalLeavesTheEarlierPlanOnShow() {
        WindowFixture f;
        f.sizeByPath["/data/first.bin"] = 3000000;
        f.sizeByPath["/data/small.bin"] = 100;
        f.freeByPath["/data/small.bin"] = -1;  // its drive cannot be queried
        f.newFile("/data/first.bin");
        const QStringList planned = Snapshot(f);
        f.newFile("/data/small.bin");
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(Snapshot(f), planned);
        QCOMPARE(f.state.SourceFile, std::string("/data/first.bin"));
    }

    // A size that does not suit the file still shows its plan, with the count marked in red as
    // painted, why on the count's row, Dice disabled and, for too many diced files, the smallest
    // size that fits offered with the focus: Enter takes it, and the plan can be diced.
    void aSizeThatDoesNotSuitShowsThePlanWithItsFault_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("diceSize");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<qint64>("fitting");
        QTest::addColumn<QString>("fittingCount");
        const QString tooMany = "More than 99 diced files at this size";
        const QString tooSmall = "File is smaller than size of diced files.";
        // 138682098 + 271 = 138682369 bytes, one more than 99 files of 1400832 hold, hence 100. At
        // 2097152 bytes the same set takes 66.1 files, rounded up to 67.
        QTest::newRow("100 files of 1.4 MB") << qint64(138682098) << 1400832 << "100" << tooMany << "Use 2 MB"
                                             << qint64(2097152) << "67";
        // 99 x 32768 - 270 is the smallest source that spills over: with the 271 added bytes it is
        // 99 full files and one byte. At 65536 that makes 49.5 files, so 50.
        QTest::newRow("100 files of 32 KB") << qint64(99 * 32768 - 270) << 32768 << "100" << tooMany << "Use 64 KB"
                                            << qint64(65536) << "50";
        // 58 MB is the smallest whole megabyte that fits: 6,000,000,000 / 60817408 is 98.7, so 99
        // files, while 57 MB would give 100.4 and so 101.
        QTest::newRow("6 GB at a fresh start's size") << qint64(6'000'000'000) << 1400832 << "4284" << tooMany
                                                      << "Use 58 MB" << qint64(58 * 1048576) << "99";
        // The count alone does not decide this fault: the added 271 bytes push this file into a
        // second diced file, yet a source no larger than the dice size still counts as too small.
        QTest::newRow("exactly the dice size") << qint64(1400832) << 1400832 << "2" << tooSmall << "" << qint64(0) << "";
        QTest::newRow("a small file") << qint64(1000) << 1400832 << "1" << tooSmall << "" << qint64(0) << "";
    }

    void aSizeThatDoesNotSuitShowsThePlanWithItsFault() {
        QFETCH(qint64, size);
        QFETCH(int, diceSize);
        QFETCH(QString, count);
        QFETCH(QString, line);
        QFETCH(QString, offer);
        QFETCH(qint64, fitting);
        QFETCH(QString, fittingCount);
        WindowFixture f;
        TFrmMain& w = f.window();
        f.state.DiceSize = diceSize;
        f.sizeByPath[kSource] = size;
        f.newFile(kSource);
        // Unlike the refusals, the fault is told on the panel alone, with no box to dismiss.
        QVERIFY(f.ui.messages.empty());
        // isVisibleTo asks whether the widget would show if the window did, so the check does not
        // depend on the window being on screen.
        QVERIFY(w.PnlFileInfo->isVisibleTo(&w));
        QVERIFY(!w.MnuDice->isEnabled() && !w.TlbtnDice->isEnabled() && !w.MnuRestore->isEnabled());
        QCOMPARE(f.text("LblDicedFileNumber"), count);
        QVERIFY(PaintedRed(w.LblDicedFileNumber));
        // A neighbouring label serves as the control: were it red too, the mark would say nothing
        // about the count.
        QVERIFY(!PaintedRed(w.Label4));
        auto* fault = f.find<QLabel>("LblSizeFault");
        QVERIFY(fault && fault->isVisibleTo(&w));
        QCOMPARE(fault->text(), line);
        auto* use = f.find<QPushButton>("BtnUseFittingSize");
        QCOMPARE(use->isVisibleTo(&w), !offer.isEmpty());
        // For a file that is too small there is no size on offer, so those rows have no button to
        // press and end here.
        if (offer.isEmpty()) return;

        QCOMPARE(use->text(), offer);
        QCOMPARE(w.focusWidget(), use);
        // The key goes to the button itself, so Return must trigger it, and the new plan must be
        // complete by the time the call returns.
        QTest::keyClick(use, Qt::Key_Return);
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.DiceSize, fitting);
        QCOMPARE(f.text("LblDicedFileSize"), QString::number(fitting));
        QCOMPARE(f.text("LblDicedFileNumber"), fittingCount);
        QCOMPARE(w.ProgressBar1->maximum(), fittingCount.toInt());
        QCOMPARE(CommandState(w), std::string("dice"));
        QVERIFY(!PaintedRed(w.LblDicedFileNumber));
        QVERIFY(!fault->isVisibleTo(&w) && !use->isVisibleTo(&w));
        // Taking the offer also stores the size for later runs, not just for this plan.
        QCOMPARE(KeptDiceSize(), fitting);
    }

    // A dice plan after a faulty one, or a restore plan, shows no fault.
    void theNextPlanShowsNoFault() {
        WindowFixture f;
        TFrmMain& w = f.window();
        f.sizeByPath["/data/huge.bin"] = 138682098;
        f.sizeByPath["/data/fine.bin"] = 3000000;
        f.newFile("/data/huge.bin");
        f.newFile("/data/fine.bin");
        QCOMPARE(CommandState(w), std::string("dice"));
        QVERIFY(!PaintedRed(w.LblDicedFileNumber));
        QVERIFY(!f.find<QLabel>("LblSizeFault")->isVisibleTo(&w));
        QVERIFY(!f.find<QPushButton>("BtnUseFittingSize")->isVisibleTo(&w));
    }

    // The size taken is the next run's; what the window does not offer is not taken from there.
    void theSizeChosenIsKeptForTheNextRun() {
        // 4480 MB is 4697620480 bytes, beyond 32 bits; the LL suffix keeps the product, and the
        // round trip shows that the stored value is not cut down.
        KeepDiceSize(4480 * 1048576LL);
        QCOMPARE(KeptDiceSize(), 4480 * 1048576LL);
        // A number that is no offered size, a text that is no number and a size beyond the range
        // each fall back to the default of 1400832.
        for (const QVariant& kept : {QVariant(1'000'000), QVariant("abc"), QVariant(70'000 * 1048576LL)}) {
            UserSettings().setValue("dice/size", kept);
            QCOMPARE(KeptDiceSize(), qint64(1400832));
        }
        // A missing key gives the default as well, and the removal leaves no size behind for the
        // tests that follow.
        UserSettings().remove("dice/size");
        QCOMPARE(KeptDiceSize(), qint64(1400832));
    }

    void counts_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastSize");
        // 1400833 + 271 = 1401104 bytes, which leaves 272 for the second file after a full
        // 1400832.
        QTest::newRow("one byte over, space exactly 1.2 x") << qint64(1400833) << qint64(1681000) << 2 << 272;
        // 2801393 + 271 is exactly 2 x 1400832. A last size of 0 therefore means that the last
        // file is full, not empty, and no third file is added.
        QTest::newRow("last file full") << qint64(2801393) << kPlenty << 2 << 0;
        // The largest source that fits at this size: 138682097 + 271 = 99 x 1400832. One byte more
        // gives the 100 files of the fault test.
        QTest::newRow("99 files") << qint64(138682097) << kPlenty << 99 << 0;
    }

    // The count reaches the panel and the progress bar alike.
    void counts() {
        QFETCH(qint64, size);
        QFETCH(qint64, free);
        QFETCH(int, count);
        QFETCH(int, lastSize);
        WindowFixture f;
        f.sizeByPath[kSource] = size;
        f.freeByPath[kSource] = free;
        f.newFile(kSource);
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.DicedCount, count);
        QCOMPARE(f.state.LastDicedSize, lastSize);
        QCOMPARE(f.text("LblDicedFileNumber"), QString::number(count));
        QCOMPARE(f.window().ProgressBar1->maximum(), count);
        QCOMPARE(f.text("LblFileSize"), QString::number(size));
    }

    void panelShowsTheDiceLayout() {
        WindowFixture f(kPosixPaths);  // the paths below are made up, in POSIX form
        const std::string path = "/home/someone/Documents/Projects/2001/Quarterly reports/summary.xls";
        f.sizeByPath[path] = 5000000;
        f.state.CurrentPassword = "secret";
        f.newFile(path);
        TFrmMain& w = f.window();
        QCOMPARE(CommandState(w), std::string("dice"));
        QCOMPARE(f.text("Label1"), QString("File name:"));
        QCOMPARE(f.text("Label5"), QString("File size:"));
        // Long paths are shortened to 50 characters by cutting the front part, even in the middle
        // of a name, and keeping the last component whole; the target folder below follows the
        // same rule.
        QCOMPARE(f.text("LblFileName"), QString("/home/someone/Documents/Projects/20.../summary.xls"));
        QCOMPARE(f.text("LblFileSize"), QString("5000000"));
        QCOMPARE(f.text("LblTargetFolder"), QString("/home/someone/Documents/Proje.../Quarterly reports"));
        QCOMPARE(f.text("LblDicedFileSize"), QString("1400832"));
        // 5000000 + 271 bytes take 3.57 files of 1400832, rounded up to 4.
        QCOMPARE(f.text("LblDicedFileNumber"), QString("4"));
        QCOMPARE(f.text("Label2"), QString("Target folder:"));
        QCOMPARE(f.text("Label4"), QString("# of diced files:"));
        // The casts give the list one element type, as the widgets are of different classes; the
        // object name in the failure text tells which one was hidden.
        for (QWidget* row : {static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.LblDicedFileSize),
                             static_cast<QWidget*>(w.BtnChangeDiceSize), static_cast<QWidget*>(w.Bevel3),
                             static_cast<QWidget*>(w.ChkPassword)})
            QVERIFY2(row->isVisibleTo(&w), qPrintable(row->objectName()));
        QVERIFY(w.ChkPassword->isEnabled());
        QVERIFY(!w.LblWait->isVisibleTo(&w));
        QCOMPARE(w.ProgressBar1->value(), 0);
    }

    // The drive tests pass for a folder such as /usr/share; the plan asks whether this user can
    // create a file there and names the folder. The plan stays on show with its folder marked, and
    // Dice refuses with the same words, until Change... picks a folder that takes files.
    void aTargetFolderThatTakesNoFilesStaysOnShowMarked() {
        WindowFixture f(kPosixPaths);  // the paths below are made up, in POSIX form
        TFrmMain& w = f.window();
        const std::string refusal = "Can't write to folder: \"/usr/share\".\r\nPermission denied.";
        f.sizeByPath["/usr/share/film.bin"] = 5'000'000;
        f.unwritable["/usr/share"] = "Permission denied";
        f.newFile("/usr/share/film.bin");
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{refusal});
        QCOMPARE(f.ui.messages[0].caption, std::string("Can't copy diced files."));
        QCOMPARE(CommandState(w), std::string("dice"));
        QCOMPARE(f.text("LblTargetFolder"), QString("/usr/share"));
        QVERIFY(w.BtnChangeDir->isEnabled());
        // An unmarked label of the same panel gives the normal text colour, so the test holds
        // under a light or a dark theme.
        const QColor plain = w.Label2->palette().color(QPalette::WindowText);
        QVERIFY(w.LblTargetFolder->palette().color(QPalette::WindowText) != plain);
        QVERIFY(PaintedRed(w.LblTargetFolder));
        QVERIFY(!PaintedRed(w.Label2));
        // The tooltip carries the message's words, but with a bare line feed where the box has a
        // carriage return before it.
        QCOMPARE(w.LblTargetFolder->toolTip(), QString("Can't write to folder: \"/usr/share\".\nPermission denied."));

        f.ui.messages.clear();
        w.MnuDiceClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{refusal});
        // The refusal must be the last recorded event, so nothing the fixture records may follow
        // it.
        QVERIFY(f.ui.events.back() == "message:Can't copy diced files.");

        f.ui.messages.clear();
        // A writable choice must undo the whole mark: colour, painted red and tooltip.
        f.changeFolder("/home/user");
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(QString::fromStdString(f.state.TargetFolder), QString("/home/user"));
        QCOMPARE(w.LblTargetFolder->palette().color(QPalette::WindowText), plain);
        QVERIFY(!PaintedRed(w.LblTargetFolder));
        QVERIFY(w.LblTargetFolder->toolTip().isEmpty());

        // And should the folder stop taking files after the plan, Dice says so, marks it and
        // writes nothing.
        f.unwritable["/home/user"] = "Read-only file system";
        // The folder passed when it was chosen, so this passes only if Dice asks again instead of
        // relying on the earlier answer.
        w.MnuDiceClick();
        QCOMPARE(f.ui.messageTexts(),
                 std::vector<std::string>{"Can't write to folder: \"/home/user\".\r\nRead-only file system."});
        QVERIFY(w.LblTargetFolder->palette().color(QPalette::WindowText) != plain);
    }

    void targetFolder_data() {
        QTest::addColumn<bool>("driveLetters");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::newRow("folder") << false << "/data/x/file.bin" << "/data/x";
        QTest::newRow("root") << false << "/file.bin" << "/";
        QTest::newRow("drive folder") << true << "C:\\Data\\file.bin" << "C:\\Data";
        // Without the backslash, "C:" would mean the current folder of that drive rather than its
        // root.
        QTest::newRow("drive root keeps its backslash") << true << "C:\\file.bin" << "C:\\";
        QTest::newRow("lower-case drive") << true << "d:\\x\\file.bin" << "d:\\x";
    }

    void targetFolder() {
        QFETCH(bool, driveLetters);
        QFETCH(QString, path);
        QFETCH(QString, target);
        WindowFixture f(driveLetters ? kDriveLetterPaths : kPosixPaths);
        f.sizeByPath[path.toStdString()] = 2000000;
        f.newFile(path.toStdString());
        QCOMPARE(QString::fromStdString(f.state.TargetFolder), target);
        QCOMPARE(f.text("LblTargetFolder"), target);
    }

    // A source volume with no room sends the set to the temporary folder, and it stays there.
    void aFullSourceDriveTargetsTheTemporaryFolder() {
        WindowFixture f;
        f.tempFolder = "/tmp/quarvel-temp/";
        f.sizeByPath["/media/cd/file.bin"] = 2000000;
        f.sizeByPath["/data/other.bin"] = 2000000;
        // The source volume's space is looked up by the file's path, the temporary folder's by the
        // folder itself, so the two can differ.
        f.freeByPath["/media/cd/file.bin"] = 0;
        // Exactly 1.2 x 2000000, the least that is accepted; the next test gives one byte less and
        // is refused.
        f.freeByPath[f.tempFolder] = 2400000;
        f.newFile("/media/cd/file.bin");
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.TargetFolder, f.tempFolder);
        QCOMPARE(f.text("LblTargetFolder"), QString::fromStdString(f.tempFolder));
        QVERIFY(f.state.TempTarget);
        // The temporary folder is asked about last, once the source volume has turned out to be
        // full.
        QCOMPARE(f.spaceQueries.back(), f.tempFolder);

        // This file's own folder is not reported full, yet the target stays: a later plan does not
        // move back to the source's folder.
        f.newFile("/data/other.bin");
        QCOMPARE(f.state.SourceFile, std::string("/data/other.bin"));
        QCOMPARE(f.state.TargetFolder, f.tempFolder);
    }

    void aFullTemporaryFolderIsRefused() {
        WindowFixture f;
        f.sizeByPath["/media/cd/file.bin"] = 2000000;
        f.freeByPath["/media/cd/file.bin"] = 0;
        f.freeByPath[f.tempFolder] = 2399999;
        f.newFile("/media/cd/file.bin");
        QCOMPARE(f.ui.messageTexts(),
                 std::vector<std::string>{"Destination drive is too full or too small to copy diced files to."});
        // The switch to the temporary folder is recorded only when the set fits there, so a
        // refused plan leaves later ones unaffected.
        QVERIFY(!f.state.TempTarget);
    }

    // Enabled exactly when a password is chosen, set by every plan, failed or not; the tick is
    // the user's alone.
    void chkPasswordFollowsThePassword() {
        WindowFixture f;
        TFrmMain& w = f.window();
        f.sizeByPath["/data/big.bin"] = 2000000;
        f.sizeByPath["/data/small.bin"] = 10;
        f.freeByPath["/data/small.bin"] = -1;  // a plan that fails: its drive cannot be queried
        // Ticked while no password is chosen, to show that disabling the box does not clear it.
        w.ChkPassword->setChecked(true);
        f.newFile("/data/big.bin");
        QVERIFY(!w.ChkPassword->isEnabled());
        QVERIFY(w.ChkPassword->isChecked());

        f.state.CurrentPassword = "secret";
        // The plan is refused with one message, yet the box must follow the new password all the
        // same.
        f.newFile("/data/small.bin");
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QVERIFY(w.ChkPassword->isEnabled());

        f.state.CurrentPassword.clear();
        f.newFile("/data/big.bin");
        QVERIFY(!w.ChkPassword->isEnabled());
        w.BtnCancelClick();
        QVERIFY(w.ChkPassword->isChecked());
    }

private:
    // As a member it exists before initTestCase reads its path and lasts until all the tests have
    // run.
    TempFolder settings_;
};

QTEST_MAIN(DicePlanTest)
#include "dice_plan_test.moc"
