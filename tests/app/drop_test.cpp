// Files dropped on the main window: a diced file opens its set as Open does, any other file is
// planned for dicing as New does; drags that carry no single local file are refused.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "support/test_files.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

std::unique_ptr<QMimeData> Files(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

bool DragEnters(TFrmMain& window, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(200, 150), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(&window, &enter);
    return enter.isAccepted();
}

// A whole drag: the window takes the drag as it enters, then the drop.
void Drop(TFrmMain& window, const QString& path) {
    const auto data = Files({path});
    QVERIFY(DragEnters(window, *data));
    QDropEvent drop(QPointF(200, 150), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

// A real file and its diced set (three files) in a folder of its own.
class SetFixture : public WindowFixture {
public:
    SetFixture() {
        WriteFileBytes(source, RandomBytes(3'000'000));
        newFile(source);
        window().MnuDiceClick();
        window().BtnCancelClick();
        ui.messages.clear();
    }

    TempFolder folder;
    const std::string source = folder.file("photos.tar");
};

}  // namespace

class DropTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("Quarvel"); }

    void takesOneLocalFileOnly_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one file") << "file" << true;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("two files") << "two" << false;
        QTest::newRow("a web address") << "web" << false;
        QTest::newRow("plain text") << "text" << false;
    }

    void takesOneLocalFileOnly() {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        WindowFixture f;
        TempFolder folder;
        const QString file = QString::fromStdString(folder.file("a.bin"));
        WriteFileBytes(file.toStdString(), Bytes(10));
        std::unique_ptr<QMimeData> data;
        if (kind == "file") data = Files({file});
        if (kind == "folder") data = Files({QString::fromStdString(folder.path().string())});
        if (kind == "two") data = Files({file, file});
        if (kind == "web") {
            data = std::make_unique<QMimeData>();
            data->setUrls({QUrl("https://quarvel.example.org/a.bin")});
        }
        if (kind == "text") {
            data = std::make_unique<QMimeData>();
            data->setText(file);
        }
        QCOMPARE(DragEnters(f.window(), *data), accepted);
    }

    void droppedFileIsPlannedForDicing() {
        WindowFixture f;
        TempFolder folder;
        const std::string file = folder.file("video.qvl.mp4");
        WriteFileBytes(file, RandomBytes(3'000'000));
        Drop(f.window(), QString::fromStdString(file));
        QCOMPARE(CommandState(f.window()), std::string("dice"));
        QCOMPARE(f.state.SourceFile, file);
        QCOMPARE(f.state.DicedCount, 3);
        QVERIFY(f.ui.messages.empty());
    }

    // Any diced file names the set: the last seven characters go, whatever their case.
    void droppedDicedFileOpensItsSet_data() {
        QTest::addColumn<QString>("dropped");
        QTest::newRow("first file") << "photos.tar-01.qvl";
        QTest::newRow("last file") << "photos.tar-03.qvl";
        QTest::newRow("capital extension") << "photos.tar-02.QVL";
        QTest::newRow("mixed case") << "photos.tar-02.QvL";
    }

    void droppedDicedFileOpensItsSet() {
        QFETCH(QString, dropped);
        SetFixture f;
        const std::string path = f.folder.file(dropped.toStdString());
        if (!std::filesystem::exists(path)) std::filesystem::copy_file(f.source + "-02.qvl", path);
        Drop(f.window(), QString::fromStdString(path));
        QCOMPARE(CommandState(f.window()), std::string("restore"));
        QCOMPARE(f.state.DicedBase, f.source);
        QCOMPARE(f.state.TargetFolder, f.folder.path().string());
        QCOMPARE(f.text("LblFileName"), QString("photos.tar"));
        QVERIFY(f.ui.messages.empty());
    }

    // A dropped file that only looks diced is handled as Open handles it: the set check reports
    // the missing set and the window keeps its state.
    void droppedStrayDicedNameKeepsTheState() {
        SetFixture f;
        f.newFile(f.source);
        const std::string stray = f.folder.file("x.qvl");
        WriteFileBytes(stray, Bytes(400));
        Drop(f.window(), QString::fromStdString(stray));
        QCOMPARE(CommandState(f.window()), std::string("dice"));
        QCOMPARE(f.ui.messages.size(), size_t{1});
    }
};

QTEST_MAIN(DropTest)
#include "drop_test.moc"
