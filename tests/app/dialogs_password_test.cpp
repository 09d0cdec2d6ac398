// The two password commands: a typed password (trimmed, converted, limited) and a generated one
// taken or left in the automatic password dialog; every message, CurrentPassword and the enabled
// flag of "Include Password".
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/frm_auto_pwrd.h"
#include "modal_answer.h"
#include "protect/password.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// Drives the window's manual and automatic password commands through a real window whose input and
// message boxes are scripted, then compares the recorded messages, the stored password and the
// state of the box. Each test builds its own PasswordFixture, so no password or queued answer
// carries over. Answers have to be queued, or a ModalAnswer set up, before the command starts,
// because the command runs through its dialogs before it returns. Stored passwords hold one byte
// per character while messages are UTF-8, so expected texts such as the one built here take the
// UTF-8 form.
std::string Chosen(const std::string& shown) {
    return "You have chosen:\r\n" + shown + "\r\nas your Password.\r\nPlease remember it!";
}

// A window with its dialog forms; the password starts as given, and "Include Password" is
// ticked and enabled as a dice plan would leave it.
class PasswordFixture : public WindowFixture {
public:
    explicit PasswordFixture(const std::string& password = "") {
        // The forms have to exist before a command needs one: autoPassword dereferences
        // FrmAutoPWrd without a check.
        window().CreateDialogForms();
        state.CurrentPassword = password;
        window().ChkPassword->setChecked(true);
        // The box starts enabled only if there is a password, which is the same rule the tests
        // expect after each command.
        window().ChkPassword->setEnabled(!password.empty());
    }

    // The manual command; typed == nullptr cancels the input box.
    void typePassword(const char* typed) {
        // An empty string is queued like other text and counts as an entry, so "" and nullptr take
        // different paths: the first clears the password, the second leaves the box to return its
        // default.
        if (typed) ui.texts.push_back(typed);
        window().MnuManualPWrdClick();
    }

    // The automatic command; `act` works the open dialog. Returns the password it offered.
    QString autoPassword(const std::function<void(TFrmAutoPWrd&)>& act) {
        // The offered text is read before `act` runs, so the caller gets what the dialog first
        // showed even if `act` types into it or closes it. The ModalAnswer is set up before the
        // trigger because the trigger returns only once the dialog is done. Each `act` in these
        // tests ends by closing the dialog with a button or a key.
        TFrmAutoPWrd& dialog = *window().FrmAutoPWrd;
        QString offered;
        ModalAnswer answer(&dialog, [&] {
            offered = dialog.TxtAutoPWrd->text();
            act(dialog);
        });
        window().MnuAutoPWrd->trigger();
        // Read after the trigger has returned; before that the answer could not have run yet.
        shown = answer.ran();
        return offered;
    }

    bool boxEnabled() { return window().ChkPassword->isEnabled(); }
    // Overwritten by each autoPassword call, so it speaks for the latest showing. Tests check it
    // because a dialog that never opened would leave `offered` empty.
    bool shown = false;
};

}  // namespace

class PasswordCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("Quarvel"); }

    // Typed text arrives as UTF-8; the limits count the single-byte characters of the password.
    void manualPasswordIsTrimmedCheckedAndConfirmed_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("message");
        // QTestData stores a plain string literal as a QString, so this column can take bare
        // literals, while the byte columns need an explicit QByteArray to match their type.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("enabled");
        const QByteArray longest(32, 'x');
        const QByteArray tooLong(33, 'x');
        const QByteArray e32 = QString(32, QChar(0xE9)).toUtf8();  // 32 characters, 64 UTF-8 bytes
        // Control characters go from both ends together with the blanks: here \x01 and \x1f follow
        // a space and are still removed.
        QTest::newRow("blanks and controls trimmed")
            << QByteArray() << QByteArray(" \t\r\n abc \x01\x1f ") << QByteArray("abc")
            << QByteArray::fromStdString(Chosen("abc")) << "Password" << false << true;
        QTest::newRow("inner spaces stay") << QByteArray("old") << QByteArray(" a  b ") << QByteArray("a  b")
                                           << QByteArray::fromStdString(Chosen("a  b")) << "Password" << false << true;
        // The longest accepted length; the row with 33 characters is the first one refused.
        QTest::newRow("32 characters") << QByteArray() << longest << longest
                                       << QByteArray::fromStdString(Chosen(longest.toStdString())) << "Password"
                                       << false << true;
        // The typed text is 64 bytes long but is stored as 32 bytes of \xE9, so a limit counted on
        // the UTF-8 form would wrongly refuse it.
        QTest::newRow("32 accented characters") << QByteArray() << e32 << QByteArray(32, '\xE9')
                                                << QByteArray::fromStdString(Chosen(e32.toStdString())) << "Password"
                                                << false << true;
        // Nine typed bytes become three stored ones, \x80 each, which is just enough to pass the
        // lower limit. The message shows them as UTF-8 again.
        QTest::newRow("euro signs held in one byte each")
            << QByteArray() << QByteArray("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC") << QByteArray("\x80\x80\x80")
            << QByteArray::fromStdString(Chosen("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC")) << "Password" << false
            << true;
        // Six characters are typed but two are left after trimming, so the length is judged on the
        // trimmed text. A refusal leaves the earlier password and the enabled box as they were.
        QTest::newRow("2 characters") << QByteArray("secret") << QByteArray("  ab  ") << QByteArray("secret")
                                      << QByteArray("Password must be greater than 2 characters long.")
                                      << "Bad Password" << true << true;
        // Four UTF-8 bytes but two characters: counting bytes would let this pass. With no earlier
        // password the box stays disabled.
        QTest::newRow("2 characters, none before")
            << QByteArray() << QByteArray("\xC3\xA9\xC3\xA9") << QByteArray()
            << QByteArray("Password must be greater than 2 characters long.") << "Bad Password" << true << false;
        QTest::newRow("33 characters") << QByteArray("secret") << tooLong << QByteArray("secret")
                                       << QByteArray("Password must be less than 33 characters long.")
                                       << "Bad Password" << true << true;
        // Three characters, so the length is fine and only the failed conversion can cause the
        // refusal.
        QTest::newRow("outside the code page") << QByteArray("secret") << QByteArray("\xD0\xBF\xD0\xB0\xD1\x80")
                                               << QByteArray("secret") << QByteArray(kPasswordCharsetMessage)
                                               << "Bad Password" << true << true;
    }

    void manualPasswordIsTrimmedCheckedAndConfirmed() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, message);
        QFETCH(QString, caption);
        QFETCH(bool, warning);
        QFETCH(bool, enabled);
        PasswordFixture f(before.toStdString());
        f.typePassword(typed.constData());

        QCOMPARE(f.ui.events.front(), std::string("input:Change Password"));
        // A failed QCOMPARE leaves the test function, so messages[0] below is not reached when the
        // list is empty.
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(QByteArray::fromStdString(f.ui.messages[0].text), message);
        QCOMPARE(QString::fromStdString(f.ui.messages[0].caption), caption);
        QVERIFY(f.ui.messages[0].icon == (warning ? MessageIcon::Warning : MessageIcon::Information));
        QVERIFY(f.ui.messages[0].buttons == MessageButtons::Ok);
        QCOMPARE(QByteArray::fromStdString(f.state.CurrentPassword), after);
        QCOMPARE(f.boxEnabled(), enabled);
        QVERIFY(f.window().ChkPassword->isChecked());  // the tick is the user's alone
    }

    // An entry with nothing left after trimming is not treated as too short: one that trims to two
    // characters is refused with a warning, one that trims to none clears the password.
    void blankEntryClearsThePasswordSilently_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("spaces only") << QByteArray("    ");
        QTest::newRow("controls only") << QByteArray("\t\r\n\x01");
    }

    void blankEntryClearsThePasswordSilently() {
        QFETCH(QByteArray, typed);
        PasswordFixture f("secret");
        f.typePassword(typed.constData());
        QVERIFY(f.ui.messages.empty());
        QVERIFY(f.state.CurrentPassword.empty());
        QVERIFY(!f.boxEnabled());
        QVERIFY(!f.window().ChkPassword->isChecked());  // no ticked box out of the user's reach
    }

    // Clearing the password unticks the box, so the next Dice dices without one instead of
    // refusing for good.
    void afterClearingThePasswordDiceWorksWithoutOne() {
        TempFolder folder;
        const std::string source = folder.file("film.bin");
        WriteFileBytes(source, RandomBytes(70000));
        PasswordFixture f("secret");
        f.state.DiceSize = 32768;
        f.newFile(source);
        // Set again after newFile, so the box is ticked when the password is cleared, whatever
        // loading the file did to it. Otherwise the IncludePassword check below could pass without
        // the clearing having unticked anything.
        f.window().ChkPassword->setChecked(true);
        f.typePassword("");
        f.ui.answers.push_back(MessageAnswer::No);  // leave the folder closed
        f.window().MnuDiceClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Done!\r\nOpen Target Folder?"});
        QVERIFY(!f.state.IncludePassword);
        // The dice hold 70000 + 271 = 70271 bytes in all. Two full ones take 65536, which leaves
        // 4735 for the third.
        QCOMPARE(ReadFileBytes(source + "-03.qvl").size(), size_t{70000 + 271 - 2 * 32768});
    }

    // The input box gives back its default text, the current password, when cancelled.
    void cancellingTheInputBoxKeepsOrClearsAgain() {
        // The stored \xE9 goes out as the default text and comes back as the entry, so this also
        // checks that the conversion survives the round trip.
        PasswordFixture chosen("caf\xE9");
        chosen.typePassword(nullptr);
        QCOMPARE(chosen.ui.messageTexts(), std::vector<std::string>{Chosen("caf\xC3\xA9")});
        QCOMPARE(chosen.state.CurrentPassword, std::string("caf\xE9"));
        QVERIFY(chosen.boxEnabled());

        // Without a password the default text is empty, so cancelling ends like a blank entry: no
        // message and a disabled box.
        PasswordFixture none;
        none.typePassword(nullptr);
        QVERIFY(none.ui.messages.empty());
        QVERIFY(none.state.CurrentPassword.empty());
        QVERIFY(!none.boxEnabled());
    }

    void autoDialogIsBuiltAsDesigned() {
        PasswordFixture f;
        TFrmAutoPWrd& d = *f.window().FrmAutoPWrd;
        QCOMPARE(d.windowTitle(), QString("Automatic Password"));
        QCOMPARE(d.Label1->text(), QString("New Password:"));
        QCOMPARE(d.BtnOK->text(), QString("OK"));
        QCOMPARE(d.BtnCancel->text(), QString("Cancel"));
        // A missing property would convert to 0, so this fails for an absent help context as well
        // as for a wrong one.
        QCOMPARE(d.property("helpContext").toInt(), 270);
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowSystemMenuHint));
        // The Tab order runs from OK to the text box and then to Cancel.
        QCOMPARE(d.BtnOK->nextInFocusChain(), static_cast<QWidget*>(d.TxtAutoPWrd));
        QCOMPARE(d.TxtAutoPWrd->nextInFocusChain(), static_cast<QWidget*>(d.BtnCancel));
    }

    void takingTheGeneratedPasswordChoosesIt() {
        PasswordFixture f("secret");
        QWidget* focused = nullptr;
        const QString offered = f.autoPassword([&](TFrmAutoPWrd& d) {
            // Taken while the dialog is open and before the click, so it shows which control has
            // the focus at the start.
            focused = d.focusWidget();
            QTest::mouseClick(d.BtnOK, Qt::LeftButton);
        });
        QVERIFY(f.shown);
        QCOMPARE(focused, static_cast<QWidget*>(f.window().FrmAutoPWrd->BtnOK));
        // Sixteen letters and three hyphens make 19 characters, within the limits for a typed
        // password.
        QVERIFY(QRegularExpression("^[A-Z]{4}-[A-Z]{4}-[A-Z]{4}-[A-Z]{4}$").match(offered).hasMatch());
        QCOMPARE(QString::fromStdString(f.state.CurrentPassword), offered);
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{Chosen(offered.toStdString())});
        QCOMPARE(f.ui.messages[0].caption, std::string("Password"));
        QVERIFY(f.ui.messages[0].icon == MessageIcon::Information);
        QVERIFY(f.boxEnabled());
    }

    // Enter takes the offered password wherever the focus is: in the text box, where the user
    // goes to copy it, and even on Cancel. Only Cancel itself or Esc leaves it.
    void enterTakesTheGeneratedPassword_data() {
        QTest::addColumn<QString>("focus");
        for (const char* name : {"TxtAutoPWrd", "BtnOK", "BtnCancel"}) QTest::newRow(name) << name;
    }

    void enterTakesTheGeneratedPassword() {
        QFETCH(QString, focus);
        PasswordFixture f;
        const QString offered = f.autoPassword([&focus](TFrmAutoPWrd& d) {
            // findChild looks up the objectName, so the rows depend on the dialog naming its
            // controls exactly like this.
            QWidget* control = d.findChild<QWidget*>(focus);
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Return);
        });
        QVERIFY(f.shown);
        QCOMPARE(QString::fromStdString(f.state.CurrentPassword), offered);
        // In a QDialog an autoDefault button becomes the default when it gets the focus. In the
        // BtnCancel row that would turn Enter into Cancel, so OK has to stay the default even
        // after the focus has moved.
        QVERIFY(f.window().FrmAutoPWrd->BtnOK->isDefault());
    }

    void everyShowingOffersANewPassword() {
        PasswordFixture f;
        // Space presses the button that receives it, so this takes the password without relying on
        // the default button.
        const auto take = [](TFrmAutoPWrd& d) { QTest::keyClick(d.BtnOK, Qt::Key_Space); };
        const QString first = f.autoPassword(take);
        const QString second = f.autoPassword(take);
        QVERIFY(f.shown);
        QVERIFY(first != second);
        // Both offers were taken, so the second has replaced the first.
        QCOMPARE(QString::fromStdString(f.state.CurrentPassword), second);
    }

    // The text can be selected and copied but not changed.
    void generatedTextIsCopyableButReadOnly() {
        PasswordFixture f;
        QString copied;
        QString afterTyping;
        const QString offered = f.autoPassword([&](TFrmAutoPWrd& d) {
            d.TxtAutoPWrd->setFocus();
            // Two letters and one Backspace do not cancel out, so an editable box would end up
            // with a different text.
            QTest::keyClicks(d.TxtAutoPWrd, "zz");
            QTest::keyClick(d.TxtAutoPWrd, Qt::Key_Backspace);
            afterTyping = d.TxtAutoPWrd->text();
            d.TxtAutoPWrd->selectAll();
            d.TxtAutoPWrd->copy();
            copied = QApplication::clipboard()->text();
            QTest::mouseClick(d.BtnCancel, Qt::LeftButton);
        });
        QCOMPARE(afterTyping, offered);
        QCOMPARE(copied, offered);
    }

    void leavingTheGeneratedPasswordSaysWhatStays_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("none chosen, Cancel") << QByteArray() << false << QByteArray("You have not chosen a Password.");
        QTest::newRow("none chosen, Esc") << QByteArray() << true << QByteArray("You have not chosen a Password.");
        // Here a password exists, so the message names the one that stays and not the one just
        // offered.
        QTest::newRow("one chosen, Cancel") << QByteArray("secret") << false
                                            << QByteArray("secret\r\nis still your Password.\r\nPlease remember it!");
        QTest::newRow("one chosen, Esc") << QByteArray("caf\xE9") << true
                                         << QByteArray("caf\xC3\xA9\r\nis still your Password.\r\nPlease remember it!");
    }

    void leavingTheGeneratedPasswordSaysWhatStays() {
        QFETCH(QByteArray, before);
        QFETCH(bool, escape);
        QFETCH(QByteArray, message);
        PasswordFixture f(before.toStdString());
        // The offered text is ignored: after leaving, only the earlier password counts. Esc goes
        // to the dialog itself, Cancel is clicked, and both have to give the same message.
        f.autoPassword([escape](TFrmAutoPWrd& d) {
            if (escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::mouseClick(d.BtnCancel, Qt::LeftButton);
        });
        QVERIFY(f.shown);
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(QByteArray::fromStdString(f.ui.messages[0].text), message);
        QCOMPARE(f.ui.messages[0].caption, std::string("Password"));
        QVERIFY(f.ui.messages[0].icon == MessageIcon::Information);
        QCOMPARE(QByteArray::fromStdString(f.state.CurrentPassword), before);
        // Leaving changes neither the password nor the box, so the box is still enabled exactly
        // when there was a password at the start.
        QCOMPARE(f.boxEnabled(), !before.isEmpty());
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc include has to follow the
// class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(PasswordCommandsTest)
#include "dialogs_password_test.moc"
