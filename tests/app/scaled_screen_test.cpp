// The window on a laptop screen of 1366 x 768 that scales by 2: the pictures are drawn for it
// rather than enlarged, long paths still stop short of the buttons beside them, and the About
// box fits the screen's 384 points of height.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/about_pictures.h"
#include "app/frm_about.h"
#include "app/program_icon.h"
#include "app/toolbar_icons.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// How many pixels of a picture drawn at ratio 2 differ from the ratio-1 drawing enlarged: none
// would mean the fine drawing adds nothing.
int FinerPixels(const QImage& fine, const QImage& coarse) {
    const QImage enlarged = coarse.scaled(fine.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(fine.format());
    int differ = 0;
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x)
            if (fine.pixel(x, y) != enlarged.pixel(x, y)) ++differ;
    return differ;
}

}  // namespace

class ScaledScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenScalesByTwo() {
        WindowFixture f;
        f.window().show();
        QCOMPARE(f.window().devicePixelRatioF(), 2.0);
    }

    // The logo shown in the box is the picture drawn at ratio 2, pixel for pixel.
    void aboutPicturesAreDrawnForTheScreen() {
        WindowFixture f;
        f.window().CreateDialogForms();
        TFrmAbout& box = *f.window().FrmAbout;
        box.show();
        const QPixmap logo = box.ImgLogo->pixmap();
        QCOMPARE(logo.devicePixelRatio(), 2.0);
        QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(204, 74));
        QCOMPARE(box.ImgBackground->pixmap().devicePixelRatio(), 2.0);

        const QImage fine = AboutLogo(2).toImage();
        QVERIFY(FinerPixels(fine, AboutLogo(1).toImage()) > fine.width() * fine.height() / 50);
        const QImage grabbed = box.grab().toImage();
        QCOMPARE(grabbed.devicePixelRatio(), 2.0);
        const QPoint at = box.ImgLogo->mapTo(&box, QPoint(0, 0)) * 2;
        QCOMPARE(grabbed.copy(QRect(at, fine.size())).convertToFormat(fine.format()), fine);
        box.close();
    }

    // Taller than the screen as designed: shortened to fit, its sheet scrolls to the web address,
    // and OK stays in sight and closes it.
    void theAboutBoxFitsTheScreen() {
        WindowFixture f;
        f.window().show();
        f.window().CreateDialogForms();
        TFrmAbout& box = *f.window().FrmAbout;
        box.show();
        const QRect free = box.screen()->availableGeometry();
        QCOMPARE(free.height(), 384);
        QVERIFY2(box.frameGeometry().height() <= free.height(), qPrintable(QString::number(box.frameGeometry().height())));
        QVERIFY2(free.contains(box.frameGeometry()), qPrintable(QString("%1,%2 %3x%4 in %5x%6").arg(box.frameGeometry().x()).arg(box.frameGeometry().y()).arg(box.frameGeometry().width()).arg(box.frameGeometry().height()).arg(free.width()).arg(free.height())));
        const QRect ok(box.BtnOK->mapTo(&box, QPoint(0, 0)), box.BtnOK->size());
        QVERIFY(box.rect().contains(ok));
        QVERIFY(box.BtnOK->isVisible());

        auto* view = box.findChild<QScrollArea*>("SheetView");
        QVERIFY(view->verticalScrollBar()->isVisible());
        view->ensureWidgetVisible(box.LblUrl, 0, 0);
        const QRect url(box.LblUrl->mapTo(view->viewport(), QPoint(0, 0)), box.LblUrl->size());
        QVERIFY(view->viewport()->rect().contains(url));

        QTest::mouseClick(box.BtnOK, Qt::LeftButton);
        QVERIFY(!box.isVisible());
    }

    void toolbarAndProgramIconsHaveDrawingsForTheScreen() {
        WindowFixture f;
        for (int index = 0; index < 4; ++index) {
            const QPixmap shown = ToolbarIcon(index).pixmap(QSize(32, 32), 2.0);
            QCOMPARE(shown.size(), QSize(64, 64));
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                     ToolbarPicture(index, 2).toImage().convertToFormat(QImage::Format_ARGB32));
        }
        const QImage fine = ToolbarPicture(2, 2).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(FinerPixels(fine, ToolbarPicture(2, 1).toImage().convertToFormat(QImage::Format_ARGB32)) > 64 * 64 / 20);
        QCOMPARE(f.window().windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }

    void aLongTargetFolderStopsShortOfTheButton() {
        WindowFixture f(kPosixPaths);  // the paths below are made up, in POSIX form
        const std::string source = "/home/user/Videos/Holidays in the mountains 2026/With the whole family/day one.mp4";
        f.sizeByPath[source] = 5'000'000;
        f.newFile(source);
        TFrmMain& w = f.window();
        w.show();
        QVERIFY(w.LblTargetFolder->geometry().right() < w.BtnChangeDir->x());
        QVERIFY(w.LblTargetFolder->text().startsWith("/home/user/"));
        QVERIFY(w.LblTargetFolder->text().endsWith(".../With the whole family"));
        QVERIFY(w.LblFileName->geometry().right() < w.PnlFileInfo->width());
        QVERIFY(w.LblFileName->text().endsWith("/day one.mp4"));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir folder;
    QFile screens(folder.filePath("screens.json"));
    if (!folder.isValid() || !screens.open(QIODevice::WriteOnly)) return 1;
    screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quarvel");
    ScaledScreenTest test;
    QTEST_SET_MAIN_SOURCE_PATH  // so that this folder's BLACKLIST is found, as with QTEST_MAIN
    return QTest::qExec(&test, argc, argv);
}

#include "scaled_screen_test.moc"
