// The window in other languages: the pseudo-language, in which every translated text is
// bracketed and 40 % longer, shows no text without brackets (left out of the translation) and
// none cut off (no room to grow) on the main window and each dialog; and German, whose texts
// come from the translation, the core's among them with their arguments and digits.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QSet>
#include <QTest>

#include "app/core_text.h"
#include "app/frm_about.h"
#include "app/frm_auto_pwrd.h"
#include "app/frm_dice_size.h"
#include "app/shown_language.h"
#include "common/command_boundary.h"
#include "files/file_messages.h"
#include "jobs/dice_sizes.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// Widgets that show the user's data (file names, sizes, counts, a password) or a name that no
// language changes (the program's maker and addresses); the program's name is never translated.
const QSet<QString> kDataWidgets = {"LblFileName", "LblFileSize",  "LblTargetFolder", "LblDicedFileNumber",
                                    "LblDicedFileSize", "LblAppName", "LblAddress", "LblEmail",
                                    "LblUrl", "LblCopyright"};

bool Bracketed(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// What is wrong with one widget's texts in the pseudo-language; empty when nothing is.
QStringList Faults(QWidget* widget) {
    QStringList faults;
    const QString name = widget->objectName();
    auto need = [&](const QString& what, const QString& text) {
        if (!text.isEmpty() && text != kApplicationTitle && !Bracketed(text))
            faults << name + " " + what + " untranslated: " + text;
    };
    need("tool tip", widget->toolTip());
    need("accessible name", widget->accessibleName());
    if (widget->isWindow()) need("title", widget->windowTitle());
    if (kDataWidgets.contains(name)) return faults;
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
        need("text", label->text());
        if (label->width() < label->sizeHint().width()) faults << name + " cut off: " + label->text();
    } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
        // Its size hint has a least width of the style's; the caption needs only its margins.
        need("text", push->text());
        const int caption = push->fontMetrics().horizontalAdvance(QString(push->text()).remove('&'));
        if (push->width() < caption + push->style()->pixelMetric(QStyle::PM_ButtonMargin))
            faults << name + " cut off: " + push->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        need("text", button->text());
        if (button->width() < button->sizeHint().width()) faults << name + " cut off: " + button->text();
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        need("title", box->title());
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        need("title", menu->title());
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) need("item", action->text());
    }
    return faults;
}

// Every visible widget of a window, and the window itself.
QStringList WalkFaults(QWidget& window) {
    QStringList faults = Faults(&window);
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->isVisible() || qobject_cast<QMenu*>(child)) faults << Faults(child);
    return faults;
}

QString TranslationsBuilt() { return QStringLiteral(QUARVEL_TRANSLATIONS); }

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void pseudoLanguageLeavesNoTextUntranslatedOrCutOff() {
        const ShownLanguage language("en_XA", TranslationsBuilt());
        QVERIFY(language.found());
        WindowFixture f;
        TFrmMain& w = f.window();
        w.CreateDialogForms();
        f.sizeByPath["/data/file.bin"] = 2000000;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.newFile("/data/file.bin");
        QStringList faults = WalkFaults(w);
        for (QDialog* dialog : {static_cast<QDialog*>(w.FrmDiceSize), static_cast<QDialog*>(w.FrmAutoPWrd),
                                static_cast<QDialog*>(w.FrmAbout)}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            faults << WalkFaults(*dialog);
            dialog->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void germanWindowAndDialogTakeTheirTextsFromTheTranslation() {
        const ShownLanguage language("de", TranslationsBuilt());
        QVERIFY(language.found());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WindowFixture f;
        TFrmMain& w = f.window();
        w.CreateDialogForms();
        QCOMPARE(w.MnuFile->title(), QString("&Datei"));
        QCOMPARE(f.text("Label2"), QString("Zielordner:"));
        QCOMPARE(w.FrmDiceSize->windowTitle(), QString("Größe der Teildateien wählen"));
        // Qt's own buttons (a question's Yes), from Qt's translation of the system's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
        // A core text, its argument put where German wants it; a count in German digits.
        const Message missing = MissingFileMessage("/d/x-02.qvl", kRestoreRefusalCaption).note();
        QCOMPARE(CoreText(missing), QString("Datei „/d/x-02.qvl“ nicht gefunden."));
        QCOMPARE(CoreText(missing.caption), QString("Datei kann nicht wiederhergestellt werden."));
        QCOMPARE(CoreText(DiceSizePhrase(int64_t{4480} << 20)), QString("4.480 MB"));
        // A size on the panel: German digits, and a unit a person reads beside the bytes.
        f.sizeByPath["/data/file.bin"] = 2000000;
        f.newFile("/data/file.bin");
        QCOMPARE(f.text("LblFileSize"), QString("2.000.000 Byte (1,9 MiB)"));
        QCOMPARE(f.text("LblDicedFileSize"), QString("1.400.832 Byte (1,3 MiB)"));
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
