// The window started with a file on its command line takes it as a dropped file: a diced file
// opens its set, any other file is planned for dicing, a name that is no file gets a message.
// Also where the window finds its help file, in a build tree and installed.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <filesystem>

#include "app/help_viewer.h"
#include "app/start_command_line.h"
#include "support/test_files.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// Runs the test in another current folder, and goes back after it.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

}  // namespace

class StartFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("Quarvel"); }

    void commandLineNamesOneFileAtMost_data() {
        QTest::addColumn<QStringList>("positional");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("refused");
        QTest::newRow("none") << QStringList{} << "" << false;
        QTest::newRow("one") << QStringList{"holiday.mp4-03.qvl"} << "holiday.mp4-03.qvl" << false;
        QTest::newRow("two") << QStringList{"a.bin", "b.bin"} << "" << true;
    }

    void commandLineNamesOneFileAtMost() {
        QFETCH(QStringList, positional);
        QFETCH(QString, file);
        QFETCH(bool, refused);
        const StartFile start = StartFileOf(positional);
        QCOMPARE(start.file, file);
        QCOMPARE(!start.error.isEmpty(), refused);
    }

    // Help and version need no window; Qt's own options before them do not hide them.
    void helpAndVersionAskForTextOnly_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("textOnly");
        QTest::newRow("--help") << QStringList{"quarvel", "--help"} << true;
        QTest::newRow("-h") << QStringList{"quarvel", "-h"} << true;
        QTest::newRow("--version") << QStringList{"quarvel", "--version"} << true;
        QTest::newRow("-v after a file") << QStringList{"quarvel", "a.qvl", "-v"} << true;
        QTest::newRow("after a Qt option") << QStringList{"quarvel", "-platform", "offscreen", "--help"} << true;
        QTest::newRow("a file") << QStringList{"quarvel", "a.qvl"} << false;
        QTest::newRow("nothing") << QStringList{"quarvel"} << false;
        QTest::newRow("--help-all shows Qt's options") << QStringList{"quarvel", "--help-all"} << false;
    }

    void helpAndVersionAskForTextOnly() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, textOnly);
        QCOMPARE(AsksForTextOnly(arguments), textOnly);
    }

    void namedFileShowsItsPlan_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("state");
        QTest::newRow("first diced file") << "photos.tar-01.qvl" << "restore";
        QTest::newRow("last diced file, capitals") << "photos.tar-03.QVL" << "restore";
        QTest::newRow("the source itself") << "photos.tar" << "dice";
    }

    // The name is relative, as a shell passes it; the plan holds the absolute path.
    void namedFileShowsItsPlan() {
        QFETCH(QString, name);
        QFETCH(QString, state);
        WindowFixture f;
        DicedSetOnDisk set("photos.tar", 3'000'000, kDefaultDiceSize);
        // A member named in capitals beside the set, as some systems write names; where names
        // ignore case (Windows) the member itself answers to it.
        if (!std::filesystem::exists(set.folder.file("photos.tar-03.QVL")))
            std::filesystem::copy_file(set.member(3), set.folder.file("photos.tar-03.QVL"));
        CurrentFolder here(set.folder.path());

        f.window().TakeFile(name);

        QCOMPARE(CommandState(f.window()), state.toStdString());
        QVERIFY(f.ui.messages.empty());
        if (state == "restore") {
            QCOMPARE(f.state.DicedBase, set.source);
            QCOMPARE(f.text("LblFileName"), QString("photos.tar"));
        } else {
            QCOMPARE(f.state.SourceFile, set.source);
            QCOMPARE(f.state.DicedCount, 3);
        }
    }

    void missingFileShowsTheMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a file to dice") << "gone.mp4" << "Can't copy diced files.";
        QTest::newRow("a diced file") << "gone.mp4-02.qvl" << "Can't restore file.";
        QTest::newRow("a folder") << "folder" << "Can't copy diced files.";
    }

    void missingFileShowsTheMessage() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        WindowFixture f;
        TempFolder folder;
        std::filesystem::create_directory(folder.path() / "folder");
        const QStringList before = Snapshot(f);

        f.window().TakeFile(QString::fromStdString(folder.file(name.toStdString())));

        QCOMPARE(f.ui.messages.size(), size_t{1});
        const Message& shown = f.ui.messages.front();
        QCOMPARE(QString::fromStdString(shown.text),
                 "Can't find file: \"" + QString::fromStdString(folder.file(name.toStdString())) + "\".");
        QCOMPARE(QString::fromStdString(shown.caption), caption);
        QCOMPARE(Snapshot(f), before);
    }

    // A plan on show stays when the named file is missing, as with any failed plan.
    void missingFileKeepsAPlanOnShow() {
        WindowFixture f;
        DicedSetOnDisk set("photos.tar", 3'000'000, kDefaultDiceSize);
        f.window().TakeFile(QString::fromStdString(set.member(2)));
        const QStringList before = Snapshot(f);
        f.window().TakeFile(QString::fromStdString(set.folder.file("gone-01.qvl")));
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(Snapshot(f), before);
        QCOMPARE(CommandState(f.window()), std::string("restore"));
    }

    void helpFileIsFoundBesideTheProgramOrInstalled_data() {
        QTest::addColumn<bool>("beside");
        QTest::newRow("build tree") << true;
        QTest::newRow("installed tree") << false;
    }

    void helpFileIsFoundBesideTheProgramOrInstalled() {
        QFETCH(bool, beside);
        TempFolder tree;
        const QString bin = QString::fromStdString(tree.file("bin"));
        QDir().mkpath(bin);
        if (beside) WriteFileBytes((tree.path() / "bin" / "Quarvel.hlp").string(), Bytes(10));
        const QString expected = beside ? bin + "/Quarvel.hlp" : QString::fromStdString(tree.file("share/quarvel/Quarvel.hlp"));
        QCOMPARE(HelpFileFor(bin), expected);
    }
};

QTEST_MAIN(StartFileTest)
#include "start_file_test.moc"
