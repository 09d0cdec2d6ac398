// The About box: its caption and texts, the addresses it hands to the desktop, the tiled
// background, and how it closes.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "app/about_pictures.h"
#include "app/frm_about.h"
#include "modal_answer.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

// Takes the addresses the box hands to the desktop instead of opening them.
class AddressCatcher : public QObject {
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

namespace {

// The colour of a label's text as drawn: the pixel that differs most from the label's background.
QColor InkOf(QWidget& box, const QLabel* label) {
    const QImage image = box.grab().toImage();
    const QRect place(label->mapTo(&box, QPoint(0, 0)), label->size());
    const QRect shown = place.intersected(box.rect());
    const QColor ground = image.pixelColor(shown.topLeft());
    QColor ink = ground;
    int farthest = -1;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                                 std::abs(c.blue() - ground.blue());
            if (distance > farthest) {
                farthest = distance;
                ink = c;
            }
        }
    return ink;
}

class AboutFixture : public WindowFixture {
public:
    AboutFixture() {
        window().CreateDialogForms();
        about = window().FrmAbout;
    }

    // The About command; `act` works the open box. Returns whether the box was shown and closed.
    bool showAbout(const std::function<void(TFrmAbout&)>& act) {
        ModalAnswer answer(about, [&] { act(*about); });
        window().MnuAbout->trigger();
        return answer.ran() && !answer.leftOpen();
    }

    TFrmAbout* about = nullptr;
};

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setApplicationName("Quarvel");
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &catcher_, "open");
    }

    void cleanupTestCase() {
        for (const char* scheme : {"https", "http", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }

    void captionAndTextsComeFromTheTitleAndTheMaker() {
        AboutFixture f;
        TFrmAbout& box = *f.about;
        QCOMPARE(box.windowTitle(), QString("About Quarvel"));
        QCOMPARE(box.LblAppName->text(), QString("Quarvel"));
        QCOMPARE(box.LblVersion->text(), QString("Version 3.0"));
        QCOMPARE(box.LblCopyright->text(), QString::fromUtf8("\u00A9 2026 The Quarvel Project"));
        QCOMPARE(box.LblAddress->text().split('\n').size(), 3);
        QVERIFY(box.LblAddress->text().startsWith("The Quarvel Project\n"));
        QCOMPARE(box.LblUrl->text(), QString("quarvel.example.org"));
        QCOMPARE(box.LblEmail->text(), QString("info@quarvel.example.org"));
        QCOMPARE(box.BtnOK->text(), QString("OK"));
        QCOMPARE(box.ImgLogo->pixmap().size(), QSize(204, 74));
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Panel1's labels are wider than the panel and cut at its edges; each text must still show
    // whole in the font at hand, as must every other text of the box.
    void noTextIsCut_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"LblAppName", "LblVersion", "LblCopyright", "LblAddress", "LblEmail", "LblUrl"})
            QTest::newRow(name) << name;
    }

    void noTextIsCut() {
        QFETCH(QString, name);
        AboutFixture f;
        const QLabel* label = f.about->findChild<QLabel*>(name);
        QVERIFY(label);
        const QRect shown = label->geometry().intersected(label->parentWidget()->rect());
        const QRect needed = label->fontMetrics().boundingRect(shown, Qt::AlignCenter, label->text());
        QVERIFY2(shown.contains(needed), qPrintable(QString("%1 needs %2 px, shows %3")
                                                         .arg(name)
                                                         .arg(needed.width())
                                                         .arg(shown.width())));
    }

    // The colours are those drawn, not only those set: maroon version, navy e-mail, maroon web
    // address. The darkest ink of a text drawn in these colours is the colour itself.
    void labelsAreDrawnInTheirColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("LblVersion maroon") << "LblVersion" << QColor(128, 0, 0);
        QTest::newRow("LblEmail navy") << "LblEmail" << QColor(0, 0, 128);
        QTest::newRow("LblUrl maroon") << "LblUrl" << QColor(128, 0, 0);
        QTest::newRow("LblAppName black") << "LblAppName" << QColor(0, 0, 0);
    }

    void labelsAreDrawnInTheirColours() {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        AboutFixture f;
        const QLabel* label = f.about->findChild<QLabel*>(name);
        QVERIFY(label);
        const QColor ink = InkOf(*f.about, label);
        const int off = std::abs(ink.red() - colour.red()) + std::abs(ink.green() - colour.green()) +
                        std::abs(ink.blue() - colour.blue());
        QVERIFY2(off <= 40, qPrintable(QString("%1 drawn in %2").arg(name, ink.name())));
    }

    void emailAndWebAddressAreBold() {
        AboutFixture f;
        QVERIFY(f.about->LblEmail->font().bold());
        QVERIFY(f.about->LblUrl->font().bold());
        QVERIFY(!f.about->LblVersion->font().bold());
    }

    void onlyOkTakesTheFocus() {
        AboutFixture f;
        for (QWidget* control : f.about->findChildren<QWidget*>())
            if (control != f.about->BtnOK)
                QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
        QVERIFY(f.about->BtnOK->focusPolicy() != Qt::NoFocus);
    }

    void addressesOpenThroughTheDesktopAndTheBoxStays() {
        AboutFixture f;
        catcher_.opened.clear();
        QStringList stillShown;
        QVERIFY(f.showAbout([&](TFrmAbout& box) {
            QTest::mouseClick(box.LblUrl, Qt::LeftButton);
            stillShown << (box.isVisible() ? "shown" : "closed");
            QTest::mouseClick(box.LblEmail, Qt::LeftButton);
            stillShown << (box.isVisible() ? "shown" : "closed");
            QTest::mouseClick(box.BtnOK, Qt::LeftButton);
        }));
        QCOMPARE(catcher_.opened, QStringList({"https://quarvel.example.org", "mailto:info@quarvel.example.org"}));
        QCOMPARE(stillShown, QStringList({"shown", "shown"}));
    }

    void okAndTheCloseBoxBothCloseIt() {
        AboutFixture f;
        QVERIFY(f.showAbout([](TFrmAbout& box) { QTest::mouseClick(box.BtnOK, Qt::LeftButton); }));
        QVERIFY(f.showAbout([](TFrmAbout& box) { box.close(); }));
        QVERIFY(f.showAbout([](TFrmAbout& box) { QTest::keyClick(&box, Qt::Key_Escape); }));
        QVERIFY(f.showAbout([](TFrmAbout& box) { QTest::keyClick(&box, Qt::Key_Return); }));
        QVERIFY(!f.about->isVisible());
    }

    // Where no panel covers it, every pixel of the box is the tile's pixel at the same place
    // modulo 128, counted from the box's top left corner.
    void backgroundRepeatsTheTileEvery128Pixels() {
        AboutFixture f;
        const QImage box = f.about->grab().toImage();
        const QImage tile = BackgroundTile().toImage();
        const QPoint uncovered[] = {{0, 0},     {5, 3},     {127, 95},  {128, 95},  {130, 180},
                                    {244, 190}, {60, 255},  {200, 256}, {17, 299},  {3, 420},
                                    {240, 300}, {131, 183}, {64, 200},  {100, 290}, {236, 260}};
        for (const QPoint& at : uncovered)
            QVERIFY2(box.pixel(at) == tile.pixel(at.x() % 128, at.y() % 128),
                     qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));
    }

private:
    AddressCatcher catcher_;
};

QTEST_MAIN(AboutBoxTest)
#include "dialogs_about_test.moc"
