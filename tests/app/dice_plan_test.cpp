// The dice plan in the window: its refusals, its arithmetic on the panel, its target folder.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

constexpr qint64 kPlenty = qint64{1} << 40;
const std::string kSource = "/data/reports/source.bin";

// Whether the label's text is painted red, as it shows: its reddest pixel far redder than green
// or blue (the palette a test sets is not what a style paints with).
bool PaintedRed(QWidget* label) {
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 120 && pixel.red() > 2 * pixel.green() + 40 && pixel.red() > 2 * pixel.blue() + 40)
                return true;
        }
    return false;
}

}  // namespace

class DicePlanTest : public QObject {
    Q_OBJECT

private slots:
    void refusals_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("diceSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        const QString cantCopy = "Can't copy diced files.";
        const QString tooFull = "Destination drive is too full or too small to copy diced files to.";
        const QString limit = "Number of diced files is greater than 99.\r\nTry increasing the diced filesize.";
        QTest::newRow("drive cannot be queried")
            << qint64(2000000) << qint64(-1) << 1400832 << "Destination drive is unavailable." << cantCopy;
        QTest::newRow("exactly the dice size") << qint64(1400832) << kPlenty << 1400832
                                               << "File is smaller than size of diced files." << "No dice files needed.";
        QTest::newRow("file cannot be opened") << qint64(-1) << kPlenty << 1400832
                                               << "File is smaller than size of diced files." << "No dice files needed.";
        QTest::newRow("one byte short of 1.2 x size") << qint64(1400833) << qint64(1680999) << 1400832 << tooFull << cantCopy;
        QTest::newRow("100 files of 1.4 MB") << qint64(138682098) << kPlenty << 1400832
                                             << limit + "\r\nThe smallest diced file size that fits is 2 MB." << cantCopy;
        QTest::newRow("100 files of 32 KB") << qint64(99 * 32768 - 271 + 1) << kPlenty << 32768
                                            << limit + "\r\nThe smallest diced file size that fits is 64 KB." << cantCopy;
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

    void aRefusalLeavesTheEarlierPlanOnShow() {
        WindowFixture f;
        f.sizeByPath["/data/first.bin"] = 3000000;
        f.sizeByPath["/data/small.bin"] = 100;
        f.newFile("/data/first.bin");
        const QStringList planned = Snapshot(f);
        f.newFile("/data/small.bin");
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(Snapshot(f), planned);
        QCOMPARE(f.state.SourceFile, std::string("/data/first.bin"));
    }

    void counts_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastSize");
        QTest::newRow("one byte over, space exactly 1.2 x") << qint64(1400833) << qint64(1681000) << 2 << 272;
        QTest::newRow("last file full") << qint64(2801393) << kPlenty << 2 << 0;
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
        QCOMPARE(f.text("LblFileName"), QString("/home/someone/Documents/Projects/20.../summary.xls"));
        QCOMPARE(f.text("LblFileSize"), QString("5000000"));
        QCOMPARE(f.text("LblTargetFolder"), QString("/home/someone/Documents/Proje.../Quarterly reports"));
        QCOMPARE(f.text("LblDicedFileSize"), QString("1400832"));
        QCOMPARE(f.text("LblDicedFileNumber"), QString("4"));
        QCOMPARE(f.text("Label2"), QString("Target folder:"));
        QCOMPARE(f.text("Label4"), QString("# of diced files:"));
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
        const QColor plain = w.Label2->palette().color(QPalette::WindowText);
        QVERIFY(w.LblTargetFolder->palette().color(QPalette::WindowText) != plain);
        QVERIFY(PaintedRed(w.LblTargetFolder));
        QVERIFY(!PaintedRed(w.Label2));
        QCOMPARE(w.LblTargetFolder->toolTip(), QString("Can't write to folder: \"/usr/share\".\nPermission denied."));

        f.ui.messages.clear();
        w.MnuDiceClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{refusal});
        QVERIFY(f.ui.events.back() == "message:Can't copy diced files.");

        f.ui.messages.clear();
        f.changeFolder("/home/user");
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(QString::fromStdString(f.state.TargetFolder), QString("/home/user"));
        QCOMPARE(w.LblTargetFolder->palette().color(QPalette::WindowText), plain);
        QVERIFY(!PaintedRed(w.LblTargetFolder));
        QVERIFY(w.LblTargetFolder->toolTip().isEmpty());

        // And should the folder stop taking files after the plan, Dice says so, marks it and
        // writes nothing.
        f.unwritable["/home/user"] = "Read-only file system";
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
        f.freeByPath["/media/cd/file.bin"] = 0;
        f.freeByPath[f.tempFolder] = 2400000;
        f.newFile("/media/cd/file.bin");
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.TargetFolder, f.tempFolder);
        QCOMPARE(f.text("LblTargetFolder"), QString::fromStdString(f.tempFolder));
        QVERIFY(f.state.TempTarget);
        QCOMPARE(f.spaceQueries.back(), f.tempFolder);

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
        QVERIFY(!f.state.TempTarget);
    }

    // Enabled exactly when a password is chosen, set by every plan, failed or not; the tick is
    // the user's alone.
    void chkPasswordFollowsThePassword() {
        WindowFixture f;
        TFrmMain& w = f.window();
        f.sizeByPath["/data/big.bin"] = 2000000;
        f.sizeByPath["/data/small.bin"] = 10;
        w.ChkPassword->setChecked(true);
        f.newFile("/data/big.bin");
        QVERIFY(!w.ChkPassword->isEnabled());
        QVERIFY(w.ChkPassword->isChecked());

        f.state.CurrentPassword = "secret";
        f.newFile("/data/small.bin");
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QVERIFY(w.ChkPassword->isEnabled());

        f.state.CurrentPassword.clear();
        f.newFile("/data/big.bin");
        QVERIFY(!w.ChkPassword->isEnabled());
        w.BtnCancelClick();
        QVERIFY(w.ChkPassword->isChecked());
    }
};

QTEST_MAIN(DicePlanTest)
#include "dice_plan_test.moc"
