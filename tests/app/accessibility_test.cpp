// The window and its dialogs as a screen reader finds them, through Qt's accessibility tree: every
// control named (without padding), every value of the panel tied to its caption, the two
// Change... buttons told apart, the bar named by its job, the size dialog's four items one run of
// radio buttons; and every dialog opening with its focus on its first control, shown.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/frm_about.h"
#include "app/frm_auto_pwrd.h"
#include "app/frm_dice_size.h"
#include "app/qt_dialogue.h"
#include "modal_answer.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// The roles of what a person works or reads a value from.
bool IsControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::ProgressBar:
        case QAccessible::EditableText:
        case QAccessible::ButtonMenu:
        case QAccessible::MenuItem:
            return true;
        default:
            return false;
    }
}

QString Where(QAccessibleInterface* node) {
    const QObject* object = node->object();
    return QString("%1 (role 0x%2)").arg(object ? object->objectName() : QString("?")).arg(int(node->role()), 0, 16);
}

// Walks the shown part of the tree under node: each control, and each focusable node, has a name
// of its own, with no blanks around it.
void CheckNames(QAccessibleInterface* node, QStringList& faults, int depth = 0) {
    if (node == nullptr || depth > 30 || node->state().invisible) return;
    const QString name = node->text(QAccessible::Name);
    if (IsControl(node->role()) || node->state().focusable) {
        if (name.trimmed().isEmpty()) faults << Where(node) + ": no name";
        if (name != name.trimmed()) faults << Where(node) + ": padded name \"" + name + "\"";
    }
    for (int i = 0; i < node->childCount(); ++i) CheckNames(node->child(i), faults, depth + 1);
}

void CheckTree(QWidget* top) {
    QStringList faults;
    CheckNames(QAccessible::queryAccessibleInterface(top), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

QAccessibleInterface* Node(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The captions that label a value, as its relations give them.
QList<QObject*> LabelsOf(QObject* value) {
    QList<QObject*> labels;
    for (const auto& [other, relation] : Node(value)->relations(QAccessible::Label)) labels << other->object();
    return labels;
}

// The panel's values are read with their captions, in either plan.
void CheckPanelValues(TFrmMain& w) {
    const std::pair<QLabel*, QLabel*> rows[] = {{w.Label1, w.LblFileName},     {w.Label5, w.LblFileSize},
                                                {w.Label2, w.LblTargetFolder}, {w.Label4, w.LblDicedFileNumber},
                                                {w.Label3, w.LblDicedFileSize}};
    for (const auto& [caption, value] : rows) {
        if (value->isHidden()) continue;
        QVERIFY2(!Node(value)->text(QAccessible::Name).isEmpty(), qPrintable(value->objectName()));
        QVERIFY2(LabelsOf(value).contains(caption), qPrintable(value->objectName()));
    }
    const QString folder = Node(w.BtnChangeDir)->text(QAccessible::Description);
    QCOMPARE(folder, QString("Change target folder"));
    if (!w.BtnChangeDiceSize->isHidden())
        QCOMPARE(Node(w.BtnChangeDiceSize)->text(QAccessible::Description), QString("Change diced file size"));
}

// Whether the style is told to draw the control's focus: it has the focus, and the keyboard is
// taken to have put it there (without that, styles draw no focus ring; and some draw a default
// button's focus as its default frame, so the pixels alone cannot tell).
bool FocusShows(QWidget* control) {
    QStyleOption option;
    option.initFrom(control);
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

// What a dialog showed as it opened: its focus, and whether it was drawn.
struct Opening {
    QString dialog;
    bool focused = false;
    QString focus;
    bool shows = false;
    void take(QWidget* dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWidget* at = dialog->focusWidget();
        this->dialog = dialog->objectName();
        focused = at != nullptr;
        focus = at ? at->objectName() : QString();
        shows = at && FocusShows(at);
    }
};

// A window with its dialogs.
struct Dialogs : WindowFixture {
    Dialogs() { window().CreateDialogForms(); }

    // Opens dialog by command; act runs while it shows, and the dialog is closed after.
    void whileOpen(QAction* command, QWidget* dialog, const std::function<void()>& act) {
        ModalAnswer answer(dialog, act);
        command->trigger();
        QVERIFY(answer.ran());
    }
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("Quarvel"); }

    void theWindowIdleNamesEveryControl() {
        WindowFixture f;
        TFrmMain& w = f.window();
        w.show();
        CheckTree(&w);
        // The toolbar's captions keep their padding for the eye, not for the ear.
        QCOMPARE(w.TlbtnNew->text(), QString("    New    "));
        QCOMPARE(Node(w.TlbtnNew)->text(QAccessible::Name), QString("New"));
        QCOMPARE(Node(w.TlbtnOpen)->text(QAccessible::Name), QString("Open"));
    }

    void theDicePlanNamesEveryControlAndValue() {
        WindowFixture f;
        TFrmMain& w = f.window();
        w.show();
        f.sizeByPath["/data/film.bin"] = 5000000;
        f.newFile("/data/film.bin");
        QCOMPARE(CommandState(w), std::string("dice"));
        CheckTree(&w);
        CheckPanelValues(w);
        QCOMPARE(Node(w.ProgressBar1)->text(QAccessible::Name), QString("Dicing progress"));
    }

    void theRestorePlanNamesEveryControlAndValue() {
        DicedSetOnDisk set("film.bin", 100000, 32768);
        WindowFixture f;
        TFrmMain& w = f.window();
        w.show();
        f.openFile(set.member(1));
        QCOMPARE(CommandState(w), std::string("restore"));
        CheckTree(&w);
        CheckPanelValues(w);
        QCOMPARE(Node(w.ProgressBar1)->text(QAccessible::Name), QString("Restoring progress"));
    }

    // Every item of the size dialog, each showing its own controls; the four items are radio
    // buttons of the one named box.
    void theSizeDialogNamesEveryControlAndIsOneGroup() {
        Dialogs f;
        TFrmDiceSize& d = *f.window().FrmDiceSize;
        QList<QAbstractButton*> items = d.GrpBytesItems->buttons();
        items << d.GrpBytesLarger;
        f.whileOpen(f.window().MnuDiceFileSize, &d, [&] {
            for (QAbstractButton* item : items) {
                item->click();
                CheckTree(&d);
                QCOMPARE(Node(item)->role(), QAccessible::RadioButton);
                QCOMPARE(item->parentWidget(), d.GrpBytes);
            }
            QCOMPARE(Node(d.GrpBytes)->text(QAccessible::Name), QString("Diced file size"));
            d.reject();
        });
    }

    void thePasswordAndAboutDialogsNameEveryControl() {
        Dialogs f;
        TFrmMain& w = f.window();
        f.whileOpen(w.MnuAutoPWrd, w.FrmAutoPWrd, [&] {
            CheckTree(w.FrmAutoPWrd);
            QCOMPARE(Node(w.FrmAutoPWrd->TxtAutoPWrd)->text(QAccessible::Name), QString("New Password:"));
            w.FrmAutoPWrd->reject();
        });
        f.whileOpen(w.MnuAbout, w.FrmAbout, [&] {
            CheckTree(w.FrmAbout);
            w.FrmAbout->close();
        });
    }

    void theMessageAndInputBoxesNameEveryControl() {
        QWidget owner;
        owner.show();
        QtDialogue ui(&owner);
        bool walked = false;
        WhenShown("MessageBox", [&](QWidget* box) {
            CheckTree(box);
            walked = true;
        });
        ui.confirmOverwrite(Question("File: a.bin already exists.\r\nOverwrite?", "Quarvel"));
        QVERIFY(walked);
        walked = false;
        WhenShown("InputBox", [&](QWidget* box) {
            CheckTree(box);
            walked = true;
        });
        ui.askNewPassword(TextPrompt{"Change Password", "Enter a Password:", "", InputEcho::Hidden});
        QVERIFY(walked);
    }

    // Each dialog opens on its first control with its focus drawn, as after Tab.
    void everyDialogOpensWithItsFocusShown() {
        Dialogs f;
        TFrmMain& w = f.window();
        w.show();
        Opening size, automatic, about, message, input;
        f.whileOpen(w.MnuDiceFileSize, w.FrmDiceSize, [&] {
            size.take(w.FrmDiceSize);
            w.FrmDiceSize->reject();
        });
        f.whileOpen(w.MnuAutoPWrd, w.FrmAutoPWrd, [&] {
            automatic.take(w.FrmAutoPWrd);
            w.FrmAutoPWrd->reject();
        });
        f.whileOpen(w.MnuAbout, w.FrmAbout, [&] {
            about.take(w.FrmAbout);
            w.FrmAbout->close();
        });
        QtDialogue ui(&w);
        WhenShown("MessageBox", [&](QWidget* box) { message.take(box); });
        ui.showNote(Note("Bad Password.", "Can't Restore File"));
        WhenShown("InputBox", [&](QWidget* box) { input.take(box); });
        ui.askRestorePassword(TextPrompt{"Restore", "Enter Password:", "", InputEcho::Hidden});

        const std::pair<const char*, const Opening*> dialogs[] = {
            {"GrpBytesItem0", &size}, {"BtnOK", &automatic}, {"BtnOK", &about}, {"", &message}, {"", &input}};
        for (const auto& [first, opened] : dialogs) {
            QVERIFY(opened->focused);
            if (*first) QCOMPARE(opened->focus, QString(first));
            QVERIFY2(opened->shows, qPrintable(opened->dialog + " " + opened->focus));
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
