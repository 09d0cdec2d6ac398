// The main window as built: its controls, captions, places, start state, keys and help file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

#include "app/help_viewer.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// Tool buttons, push buttons and check boxes all pass through the QAbstractButton case. An object
// of another type gives a marker text that equals no expected caption, so the comparison fails and
// shows why.
QString CaptionOf(const QObject* object) {
    if (auto* menu = qobject_cast<const QMenu*>(object)) return menu->title();
    if (auto* action = qobject_cast<const QAction*>(object)) return action->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(object)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(object)) return label->text();
    return "<no caption>";
}

// A submenu stands in its parent's list as an action that carries the menu, and the object name is
// set on the menu, so the name is taken from there. Separators and plain items give their own
// names, such as N1.
QStringList NamesOf(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* action : actions)
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

}  // namespace

// Each test that needs a window builds its own WindowFixture, so no choice, password or queued
// answer carries over from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. Without it Qt would take the application name
    // from the test program's own file.
    void initTestCase() { QApplication::setApplicationName("Quarvel"); }

    // The texts are those of a window in which no file has been chosen, so the value labels still
    // hold their placeholders, such as "a filename". The spaces around "New" and "Open" are part
    // of the caption and are compared too.
    void everyControlHasItsNameAndCaption_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        const char* const rows[][3] = {
            {"MnuFile", "QMenu", "&File"},
            {"MnuNew", "QAction", "&New..."},
            {"MnuOpen", "QAction", "&Open..."},
            {"MnuExit", "QAction", "E&xit"},
            {"MnuActions", "QMenu", "&Actions"},
            {"MnuDice", "QAction", "&Dice File"},
            {"MnuRestore", "QAction", "&Restore File"},
            {"MnuOptions", "QMenu", "&Options"},
            {"MnuDiceFileSize", "QAction", "&Change Diced File Size..."},
            {"MnuChngPwrd", "QMenu", "Change &Password..."},
            {"MnuAutoPWrd", "QAction", "&Auto..."},
            {"MnuManualPWrd", "QAction", "&Manual..."},
            {"MnuHelp", "QMenu", "&Help"},
            {"MnuContents", "QAction", "&Contents"},
            {"MnuAbout", "QAction", "&About Quarvel..."},
            {"TlbtnNew", "QToolButton", "    New    "},
            {"TlbtnOpen", "QToolButton", " Open "},
            {"TlbtnDice", "QToolButton", "Dice"},
            {"TlbtnRestore", "QToolButton", "Restore"},
            {"Label1", "QLabel", "File name:"},
            {"LblFileName", "QLabel", "a filename"},
            {"Label5", "QLabel", "File size:"},
            {"LblFileSize", "QLabel", "aFileSize"},
            {"Label2", "QLabel", "Target folder:"},
            {"LblTargetFolder", "QLabel", "aFolder"},
            {"BtnChangeDir", "QPushButton", "Change..."},
            {"Label4", "QLabel", "# of diced files:"},
            {"LblDicedFileNumber", "QLabel", "dice file number"},
            {"Label3", "QLabel", "Diced filesize:"},
            {"LblDicedFileSize", "QLabel", "a size"},
            {"BtnChangeDiceSize", "QPushButton", "Change..."},
            {"ChkPassword", "QCheckBox", "Include &Password"},
            {"BtnCancel", "QPushButton", "Cancel"},
            {"LblWait", "QLabel", ""},
        };
        // The control's name also serves as the row's name, so a failure says which control it
        // was.
        for (const auto& row : rows) QTest::newRow(row[0]) << row[0] << row[1] << row[2];
    }

    // findChild searches the whole tree by object name, so a control may move to another parent
    // without failing here. inherits() compares class names and accepts subclasses of the listed
    // kind.
    void everyControlHasItsNameAndCaption() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        WindowFixture f;
        const QObject* control = f.window().findChild<QObject*>(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY(control->inherits(qPrintable(kind)));
        QCOMPARE(CaptionOf(control), caption);
    }

    // Whole lists are compared, so an added, missing or moved item fails. A new menu item must be
    // entered here at its place, separators included.
    void menusHoldTheirItemsInOrder() {
        WindowFixture f;
        TFrmMain& w = f.window();
        QCOMPARE(NamesOf(w.menuBar()->actions()), QStringList({"MnuFile", "MnuActions", "MnuOptions", "MnuHelp"}));
        QCOMPARE(NamesOf(w.MnuFile->actions()), QStringList({"MnuNew", "MnuOpen", "N1", "MnuExit"}));
        QCOMPARE(NamesOf(w.MnuActions->actions()), QStringList({"MnuDice", "MnuRestore"}));
        QCOMPARE(NamesOf(w.MnuOptions->actions()), QStringList({"MnuDiceFileSize", "MnuChngPwrd", "MnuRecovery"}));
        QCOMPARE(NamesOf(w.MnuChngPwrd->actions()), QStringList({"MnuAutoPWrd", "MnuManualPWrd", "N3", "MnuScramble", "MnuEncrypt"}));
        QCOMPARE(NamesOf(w.MnuHelp->actions()), QStringList({"MnuContents", "N2", "MnuAbout"}));
        QVERIFY(w.N1->isSeparator() && w.N2->isSeparator());
        QCOMPARE(w.MnuContents->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // Every item has one access key, none shared within its menu.
    void menuItemsHaveDistinctAccessKeys() {
        WindowFixture f;
        for (const QMenu* menu : f.window().findChildren<QMenu*>()) {
            // A new set for each menu, because only the open menu's keys compete: C serves both
            // "Change Diced File Size" in Options and "Contents" in Help.
            QSet<QChar> keys;
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                const QString caption = action->text();
                const qsizetype at = caption.indexOf('&');
                // Exactly one ampersand with a character after it, which also makes the index at +
                // 1 below valid. In "E&xit" the ampersand is at 1 and the key is x.
                QVERIFY2(at >= 0 && at + 1 < caption.size() && caption.count('&') == 1,
                         qPrintable(caption + " has no access key"));
                // Access keys ignore case, so "&Password" and a "&p" would clash and must compare
                // equal.
                const QChar key = caption[at + 1].toLower();
                QVERIFY2(!keys.contains(key), qPrintable(caption + " shares its access key in " + menu->title()));
                keys.insert(key);
            }
        }
    }

    // The window's own access keys, the menu bar's and the panel's, are each one's own: Alt+P
    // ticks "Include Password" and opens no menu.
    void theWindowsAccessKeysAreDistinct() {
        WindowFixture f;
        TFrmMain& w = f.window();
        QStringList captions;
        for (const QAction* menu : w.menuBar()->actions()) captions << menu->text();
        // The panel's buttons compete with the menu bar because Alt with a letter reaches both
        // from the same window.
        for (const QAbstractButton* button : w.PnlFileInfo->findChildren<QAbstractButton*>()) captions << button->text();
        QSet<QChar> keys;
        for (const QString& caption : captions) {
            const qsizetype at = caption.indexOf('&');
            // "Change..." and "Cancel" have no access key, which is allowed here, unlike in the
            // menus.
            if (at < 0) continue;
            const QChar key = caption[at + 1].toLower();
            QVERIFY2(!keys.contains(key), qPrintable(caption + " shares its access key"));
            keys.insert(key);
        }
        // Shows that the loop did reach the check box; with no captions collected, the test for
        // duplicates would pass without checking a thing.
        QVERIFY(keys.contains('p'));

        // The box is disabled while there is no password, and a disabled box would ignore the key.
        // So the password is set before the file is chosen and the panel appears.
        f.state.CurrentPassword = "secret";
        f.sizeByPath["/data/file.bin"] = 2000000;
        w.show();
        // Shortcuts and access keys go to the active window, so the keys are sent only once it is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.newFile("/data/file.bin");
        QVERIFY(!w.ChkPassword->isChecked());
        QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(w.ChkPassword->isChecked());  // an access key clicks after a short show of the press
    }

    // Ctrl+N and Ctrl+O choose a file as New and Open do, wherever the focus is.
    void ctrlNAndCtrlOChooseAFile() {
        WindowFixture f;
        TFrmMain& w = f.window();
        QCOMPARE(w.MnuNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(w.MnuOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        f.sizeByPath["/data/file.bin"] = 2000000;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The chooser hands out this path in place of a dialog, so Ctrl+N must lead to the "dice"
        // state just as New does.
        f.ui.files = {"/data/file.bin"};
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(CommandState(w), std::string("dice"));
        // The Cancel button can take the focus only now that the chosen file has brought up the
        // panel. The key is sent to the button, to show that the shortcut works from inside the
        // panel.
        w.BtnCancel->setFocus();
        QTest::keyClick(w.BtnCancel, Qt::Key_O, Qt::ControlModifier);
        // The event list holds other things as well, so only the choosers are kept. Their titles
        // and order prove which command each key ran.
        std::vector<std::string> choosers;
        for (const std::string& event : f.ui.events)
            if (event.starts_with("file:")) choosers.push_back(event);
        QCOMPARE(choosers, (std::vector<std::string>{"file:Select File to Dice", "file:Select any Diced File to Restore"}));
    }

    void startsIdleWithTheWhiteAreaShowing() {
        WindowFixture f;
        TFrmMain& w = f.window();
        QCOMPARE(w.windowTitle(), QString("Quarvel"));
        QCOMPARE(CommandState(w), std::string("idle"));
        // These commands need no file, so they stay enabled while Dice and Restore wait for one.
        for (QAction* always : {w.MnuNew, w.MnuOpen, w.MnuExit, w.MnuDiceFileSize, w.MnuAutoPWrd, w.MnuManualPWrd,
                                w.MnuContents, w.MnuAbout})
            QVERIFY2(always->isEnabled(), qPrintable(always->objectName()));
        QVERIFY(w.TlbtnNew->isEnabled() && w.TlbtnOpen->isEnabled());
        QVERIFY(!w.ChkPassword->isChecked());
        QCOMPARE(w.ProgressBar1->minimum(), 0);
        // 100 holds only until a file is planned; then the maximum becomes the number of diced
        // files.
        QCOMPARE(w.ProgressBar1->maximum(), 100);
        QCOMPARE(w.ProgressBar1->value(), 0);
        // The window is never shown in this test, so isVisible() would be false whatever the
        // label's state. isVisibleTo asks whether the label would show if the window did.
        QVERIFY(!w.LblWait->isVisibleTo(&w));
        const QWidget* client = w.ToolBar1->parentWidget();
        QCOMPARE(client->backgroundRole(), QPalette::Base);
        // A background role alone paints nothing on a child widget; it needs autoFillBackground as
        // well, or the parent's ground shows through.
        QVERIFY(client->autoFillBackground());
        QCOMPARE(w.PnlFileInfo->backgroundRole(), QPalette::Button);
    }

    void windowIsFixedWithoutMaximiseAndHasItsEdge() {
        WindowFixture f;
        TFrmMain& w = f.window();
        // Equal least and greatest sizes are what keep the user from resizing the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        auto* edge = qobject_cast<QFrame*>(w.centralWidget());
        QVERIFY(edge);
        QCOMPARE(edge->frameWidth(), 2);
        QCOMPARE(edge->frameShadow(), QFrame::Sunken);
        const QWidget* client = w.ToolBar1->parentWidget();
        QCOMPARE(client->size(), QSize(427, 320));
        // The frame is 2 pixels wide on each side, so 427 by 320 inside makes 431 by 324 outside.
        QCOMPARE(edge->size(), client->size() + QSize(4, 4));
    }

    // The toolbar and the panel fill the client area with no gap: 58 + 262 is its height of 320.
    void toolbarAndPanelSitWhereDesigned() {
        WindowFixture f;
        TFrmMain& w = f.window();
        QCOMPARE(w.ToolBar1->geometry(), QRect(0, 0, 427, 58));
        QCOMPARE(w.PnlFileInfo->geometry(), QRect(0, 58, 427, 262));
        // Each item must start where the one before it ends. From 2, with widths 53, 53, 8, 53 and
        // 53, the left edges are 2, 55, 108, 116 and 169.
        int left = 2;
        for (QWidget* item : {static_cast<QWidget*>(w.TlbtnNew), static_cast<QWidget*>(w.TlbtnOpen), w.ToolButton1,
                              static_cast<QWidget*>(w.TlbtnDice), static_cast<QWidget*>(w.TlbtnRestore)}) {
            QCOMPARE(item->x(), left);
            QCOMPARE(item->height(), 52);
            QCOMPARE(item->width(), item == w.ToolButton1 ? 8 : 53);
            left += item->width();
        }
        QCOMPARE(w.TlbtnNew->iconSize(), QSize(32, 32));
        QCOMPARE(w.TlbtnNew->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(!w.TlbtnDice->icon().isNull());
    }

    // Every button is 53 pixels wide and draws its caption's letters whole: the ink of the
    // caption row spans what the trimmed caption needs and stays inside the button.
    void toolbarCaptionsShowWhole() {
        WindowFixture f;
        TFrmMain& w = f.window();
        w.show();
        for (QToolButton* button : {w.TlbtnNew, w.TlbtnOpen, w.TlbtnDice, w.TlbtnRestore}) {
            // Dice and Restore are disabled in the idle window and would be drawn faint, which the
            // contrast test below could miss.
            button->setEnabled(true);
            const QImage image = button->grab().toImage();
            // A pixel near the bottom left corner, clear of the picture and the caption, stands
            // for the button's ground.
            const QColor ground = image.pixelColor(1, image.height() - 2);
            // An empty span to begin with: the first ink pixel found sets both ends, and right
            // stays -1 if there is none.
            int left = image.width(), right = -1;
            for (int y = 2 + 32 + 2; y < image.height() - 1; ++y)  // below the picture
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Lightness runs from 0 to 255. A difference above 60 counts as ink, so the
                    // faint fringes of smoothed letters and slight shading do not widen the span.
                    if (std::abs(c.lightness() - ground.lightness()) > 60) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            // The spaces that pad "    New    " leave no ink, so only the trimmed caption is
            // measured.
            const int needed = button->fontMetrics().horizontalAdvance(button->text().trimmed());
            const QString name = button->objectName();
            QVERIFY2(right >= 0, qPrintable(name + ": no caption drawn"));
            // The advance includes the blank space at the letters' sides, hence the 3 pixels of
            // slack. With ink from column 12 to 39 the span is 28, which is enough for a caption
            // of up to 31.
            QVERIFY2(right - left + 1 >= needed - 3, qPrintable(QString("%1: %2 of %3 px").arg(name).arg(right - left + 1).arg(needed)));
            // The columns of a 53 pixel button run from 0 to 52. Ink in either outer column would
            // mean that a letter may be cut off there.
            QVERIFY2(left > 0 && right < 52, qPrintable(name + ": caption reaches the edge"));
            QVERIFY2(button->sizeHint().width() <= 53, qPrintable(name));
        }
    }

    // Places are relative to the control's parent, not to the window, so the toolbar's height of
    // 58 is not in them. The bevels' numbers do not follow their order, which from the top is 2,
    // 5, 1, 4, 3.
    void panelRowsSitWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        const std::pair<const char*, QPoint> rows[] = {
            {"Label1", {12, 16}},       {"LblFileName", {12, 30}},      {"Bevel2", {10, 47}},
            {"Label5", {12, 52}},       {"LblFileSize", {11, 67}},      {"Bevel5", {10, 83}},
            {"Label2", {12, 89}},       {"LblTargetFolder", {12, 103}}, {"BtnChangeDir", {332, 92}},
            {"Bevel1", {10, 119}},      {"Label4", {12, 125}},          {"LblDicedFileNumber", {12, 139}},
            {"Bevel4", {10, 155}},      {"Label3", {12, 161}},          {"LblDicedFileSize", {12, 175}},
            {"BtnChangeDiceSize", {332, 164}}, {"Bevel3", {10, 192}},   {"ChkPassword", {12, 204}},
            {"BtnCancel", {178, 202}},  {"ProgressBar1", {12, 236}},
        };
        for (const auto& [name, place] : rows) QTest::newRow(name) << name << place;
    }

    void panelRowsSitWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        WindowFixture f;
        const QWidget* control = f.window().PnlFileInfo->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->pos(), place);
        // The bevels and the bar have fixed sizes. The other controls are checked for place only,
        // since their size may follow the font; noCaptionIsClippedOrCovered looks after that.
        if (name.startsWith("Bevel")) QCOMPARE(control->size(), QSize(401, 5));
        if (name == "ProgressBar1") QCOMPARE(control->size(), QSize(401, 17));
    }

    // Whatever the font, every caption fits its control and no two rows of the panel overlap.
    void noCaptionIsClippedOrCovered() {
        WindowFixture f;
        TFrmMain& w = f.window();
        for (const QLabel* label : w.findChildren<QLabel*>())
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->objectName()));
        for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
            // A tool button's hint takes in the picture and the text under it. The other buttons
            // need their text plus 8 pixels; an ampersand is measured too, which makes the demand
            // slightly stricter.
            const QSize needed = qobject_cast<const QToolButton*>(button)
                                     ? button->sizeHint()
                                     : QSize(button->fontMetrics().horizontalAdvance(button->text()) + 8,
                                             button->fontMetrics().height());
            QVERIFY2(button->width() >= needed.width() && button->height() >= needed.height(),
                     qPrintable(button->objectName()));
        }
        QList<QWidget*> rows;
        // Direct children only, as a nested widget would lie within its parent and count as an
        // overlap. The wait label and the two Change buttons are not rows of their own, so they
        // are left out.
        for (QWidget* child : w.PnlFileInfo->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child != w.LblWait && child != w.BtnChangeDir && child != w.BtnChangeDiceSize) rows << child;
        // Touching is allowed, overlapping is not: Label1 starts at 16 and LblFileName at 30, so
        // Label1 may be at most 14 pixels high. The limit of 100 leaves out Cancel, which stands
        // at 178 beside the check box.
        for (QWidget* a : rows)
            for (QWidget* b : rows)
                if (a != b && a->x() < 100 && b->x() < 100)  // the left column
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " covers " + b->objectName()));
    }

    // The first Escape takes the window from "dice" back to "idle"; the second finds no panel and
    // must change nothing.
    void escapeCancelsOnlyWhileThePanelShows() {
        WindowFixture f;
        TFrmMain& w = f.window();
        f.sizeByPath["/data/file.bin"] = 2000000;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.newFile("/data/file.bin");
        QCOMPARE(CommandState(w), std::string("dice"));
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(CommandState(w), std::string("idle"));
        QTest::keyClick(&w, Qt::Key_Escape);  // nothing to cancel: no harm
        QCOMPARE(CommandState(w), std::string("idle"));
    }

    // The count rises by exactly one each time: with no file chosen, with the focus on a button of
    // the panel, and from the menu item. A key handled twice would show as a jump.
    void f1OpensTheHelpContentsFromAnywhere() {
        WindowFixture f;
        TFrmMain& w = f.window();
        f.sizeByPath["/data/file.bin"] = 2000000;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(f.ui.helpShown, 1);
        f.newFile("/data/file.bin");
        // The button can take the focus only while the panel shows, which is why a file is chosen
        // first.
        w.BtnCancel->setFocus();
        QTest::keyClick(w.BtnCancel, Qt::Key_F1);
        QCOMPARE(f.ui.helpShown, 2);
        w.MnuContents->trigger();
        QCOMPARE(f.ui.helpShown, 3);
    }

    void helpFileIsLookedForFromTheProgramsFolder() {
        WindowFixture f;
        // applicationDirPath() is the folder of the running program, so the help file's path does
        // not depend on the folder the program was started from.
        QCOMPARE(ApplicationHelpFile(), HelpFileFor(QCoreApplication::applicationDirPath()));
    }

    void exitClosesTheWindowWithoutAsking() {
        WindowFixture f;
        TFrmMain& w = f.window();
        w.show();
        // The window must really be on show first, or the check that it is no longer visible would
        // pass without Exit doing its work.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.MnuExit->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(f.ui.messages.empty());
    }

    // An error no handler expects ends the command with the standard message; the window goes on.
    void anUnexpectedErrorEndsOnlyTheCommand() {
        WindowFixture f;
        // Both paths are set up before the first choice: one makes the fixture throw, the other is
        // a file that can be planned.
        f.failingPath = "/data/bad.bin";
        f.sizeByPath["/data/good.bin"] = 2000000;
        f.newFile("/data/bad.bin");
        QCOMPARE(f.ui.messages.size(), size_t{1});
        const Message& error = f.ui.messages.front();
        QCOMPARE(error.caption, std::string("Quarvel"));
        QCOMPARE(error.text, std::string("Input/output error: /data/bad.bin"));
        QCOMPARE(error.icon, MessageIcon::Error);
        // The failed choice must leave nothing half done: the window is idle as before, and the
        // good file chosen next is planned as usual.
        QCOMPARE(CommandState(f.window()), std::string("idle"));
        f.newFile("/data/good.bin");
        QCOMPARE(CommandState(f.window()), std::string("dice"));
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need before one can be made.
// The moc file follows because the class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
