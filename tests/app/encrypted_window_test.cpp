// Encrypted sets in the window: the choice between scrambling and encryption under Change
// Password (a first run scrambles, the choice is kept across runs), the passphrase typed or
// proposed, the dice plan's line and count, and an encrypted set's restore plan and its
// passphrase asked at Restore, right and wrong.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/frm_auto_pwrd.h"
#include "files/file_io.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
#include "modal_answer.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

constexpr int32_t kDiceSize = 32768;
const std::string kChosen = "You have chosen a new Passphrase.\r\nPlease remember it!";
const std::string kDone = "Done!\r\nOpen Target Folder?";
const std::string kPassphrase = "  correct horse, battery staple ";

// A source that fills two diced files but for 100 bytes (diced file 1 holds the header too), whose
// encrypted payload, longer by the age header and a tag per chunk, takes a third; the window's forms made; a cheap work factor, as a test may ask.
struct EncryptBench {
    TempFolder sourceFolder;
    TempFolder restoreFolder;
    std::string source = sourceFolder.file("notes.txt");
    Bytes bytes = RandomBytes(2 * kDiceSize - kDicedHeaderSize - 100, 34);
    WindowFixture f;
    TFrmMain& w = f.window();

    EncryptBench() {
        WriteFileBytes(source, bytes);
        f.state.DiceSize = kDiceSize;
        f.state.EncryptWorkFactor = 10;
        w.CreateDialogForms();
    }
    // Encryption chosen, and a passphrase typed twice.
    void choosePassphrase(const std::string& passphrase) {
        w.MnuEncrypt->trigger();
        f.ui.texts = {passphrase, passphrase};
        w.MnuManualPWrd->trigger();
    }
    std::string member(int number) const { return MakeDicedName(source, number); }
    // The plan's protection line, which must be whole.
    QString line() const {
        const QLabel* label = w.LblProtection;
        if (label->width() < label->fontMetrics().horizontalAdvance(label->text())) return "(clipped)";
        return label->isVisibleTo(&w) ? label->text() : QString("(hidden)");
    }
    // No message shown names the passphrase.
    bool passphraseUnseen(const std::string& passphrase) const {
        for (const std::string& text : f.ui.messageTexts())
            if (text.find(passphrase) != std::string::npos) return false;
        return true;
    }
};

std::string Secret(const JobState& state) { return state.Passphrase ? std::string(state.Passphrase->view()) : "(none)"; }

}  // namespace

class EncryptedWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

private slots:
    // The settings start empty: a first run, whatever the build folder kept from other tests.
    void initTestCase() {
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8());
        QApplication::setApplicationName("Quarvel");
    }

    // A first run scrambles, as "Include Password" always did; the kind chosen last comes back.
    void aFirstRunScramblesAndTheChoiceIsKept() {
        {
            EncryptBench first;
            QVERIFY(first.w.MnuScramble->isChecked());
            QVERIFY(!first.w.MnuEncrypt->isChecked());
            first.w.MnuEncrypt->trigger();
        }
        {
            EncryptBench second;
            QVERIFY(second.w.MnuEncrypt->isChecked());
            second.w.MnuScramble->trigger();
        }
        EncryptBench third;
        QVERIFY(third.w.MnuScramble->isChecked());
    }

    // The line says what the tick gives the set, and an encrypted payload is counted: 2 diced
    // files plain or scrambled, 3 encrypted.
    void thePlanShowsTheProtectionAndCountsItsPayload() {
        EncryptBench b;
        b.f.state.CurrentPassword = "secret";
        b.f.newFile(b.source);
        QCOMPARE(b.f.text("LblDicedFileNumber"), QString("2"));
        QCOMPARE(b.line(), QString("(hidden)"));
        b.w.ChkPassword->setChecked(true);
        QCOMPARE(b.line(), QString("Scrambled: hidden from a casual look"));
        QCOMPARE(b.f.text("LblDicedFileNumber"), QString("2"));

        b.choosePassphrase(kPassphrase);
        QVERIFY(b.w.ChkPassword->isEnabled());
        QCOMPARE(b.line(), QString("Encrypted: protects the set"));
        QCOMPARE(b.f.text("LblDicedFileNumber"), QString("3"));
        QCOMPARE(b.w.ProgressBar1->maximum(), 3);
        QVERIFY(!b.w.LblProtection->toolTip().isEmpty());

        b.w.ChkPassword->setChecked(false);
        QCOMPARE(b.line(), QString("(hidden)"));
        QCOMPARE(b.f.text("LblDicedFileNumber"), QString("2"));
        QVERIFY(b.passphraseUnseen(kPassphrase));
    }

    // Switching back to scrambling with no password chosen for it leaves the box disabled.
    void eachKindHasItsOwnPassword() {
        EncryptBench b;
        b.choosePassphrase("only for encryption");
        QVERIFY(b.w.ChkPassword->isEnabled());
        b.w.MnuScramble->trigger();
        QVERIFY(!b.w.ChkPassword->isEnabled());
        b.w.MnuEncrypt->trigger();
        QVERIFY(b.w.ChkPassword->isEnabled());
    }

    // Typed twice, hidden, taken as typed: UTF-8 of 1 to 1,024 bytes, blanks and letters beyond the
    // scrambler's code page included.
    void aTypedPassphrase_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("asked");
        const QByteArray longest(1024, 'p');
        const QByteArray cyrillic("\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C");
        QTest::newRow("blanks kept") << QByteArray(kPassphrase.c_str()) << QByteArray(kPassphrase.c_str())
                                     << QByteArray(kPassphrase.c_str()) << QByteArray(kChosen.c_str()) << 2;
        QTest::newRow("beyond the code page") << cyrillic << cyrillic << cyrillic << QByteArray(kChosen.c_str()) << 2;
        QTest::newRow("one byte") << QByteArray("x") << QByteArray("x") << QByteArray("x")
                                  << QByteArray(kChosen.c_str()) << 2;
        QTest::newRow("1,024 bytes") << longest << longest << longest << QByteArray(kChosen.c_str()) << 2;
        QTest::newRow("1,025 bytes") << longest + "p" << QByteArray() << QByteArray("(none)")
                                     << QByteArray("A Passphrase is 1 to 1,024 bytes long.") << 1;
        QTest::newRow("typed differently") << QByteArray("horse") << QByteArray("house") << QByteArray("(none)")
                                           << QByteArray("The two Passphrases differ; it is unchanged.") << 2;
        QTest::newRow("nothing typed") << QByteArray() << QByteArray() << QByteArray("(none)") << QByteArray() << 1;
    }

    void aTypedPassphrase() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, message);
        QFETCH(int, asked);
        EncryptBench b;
        b.w.MnuEncrypt->trigger();
        b.f.ui.texts = {first.toStdString(), second.toStdString()};
        b.w.MnuManualPWrd->trigger();
        QCOMPARE(Secret(b.f.state), after.toStdString());
        QCOMPARE(b.f.ui.textKinds, std::vector<TextKind>(static_cast<size_t>(asked), TextKind::NewPassword));
        const std::vector<std::string> shown = b.f.ui.messageTexts();
        QCOMPARE(shown.empty() ? std::string() : shown.back(), message.toStdString());
        QCOMPARE(b.w.ChkPassword->isEnabled(), after != "(none)");
        QVERIFY(first.isEmpty() || b.passphraseUnseen(first.toStdString()));
        QVERIFY(b.f.state.CurrentPassword.empty());  // the scrambler's password is another one
    }

    // Auto... offers seven groups of four capitals (about 131 bits); taken, it is the passphrase,
    // and the dialog's box is emptied; left, nothing changes.
    void anAutoPassphrase_data() {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << true;
        QTest::newRow("left") << false;
    }

    void anAutoPassphrase() {
        QFETCH(bool, taken);
        EncryptBench b;
        b.w.MnuEncrypt->trigger();
        TFrmAutoPWrd& dialog = *b.w.FrmAutoPWrd;
        QString offered;
        ModalAnswer answer(&dialog, [&] {
            offered = dialog.TxtAutoPWrd->text();
            (taken ? dialog.BtnOK : dialog.BtnCancel)->click();
        });
        b.w.MnuAutoPWrd->trigger();
        QVERIFY(answer.ran());
        QVERIFY(QRegularExpression("^[A-Z]{4}(-[A-Z]{4}){6}$").match(offered).hasMatch());
        const QLineEdit* box = dialog.TxtAutoPWrd;
        QVERIFY2(box->fontMetrics().horizontalAdvance(offered) < box->width() - 6, "the box shows it whole");
        QVERIFY(dialog.TxtAutoPWrd->text().isEmpty());
        QCOMPARE(Secret(b.f.state), taken ? offered.toStdString() : std::string("(none)"));
        QCOMPARE(b.f.ui.messageTexts(),
                 std::vector<std::string>{taken ? kChosen : std::string("You have not chosen a Passphrase.")});
        QVERIFY(b.passphraseUnseen(offered.toStdString()));
    }

    // Diced encrypted without a question (the set holds nothing of the passphrase), opened, its
    // plan says "Encrypted", and Restore asks: a wrong passphrase writes nothing, the right one
    // gives the file back.
    void anEncryptedSetDicedAndRestored() {
        EncryptBench b;
        b.f.newFile(b.source);
        b.choosePassphrase(kPassphrase);
        b.w.ChkPassword->setChecked(true);
        b.f.ui.messages.clear();
        b.f.ui.answers = {MessageAnswer::No};
        b.w.MnuDice->trigger();
        QCOMPARE(b.f.ui.messageTexts(), std::vector<std::string>{kDone});
        DicedHeader header;
        QVERIFY(ReadDicedHeader(b.member(1), header));
        QVERIFY(IsEncryptedSet(header));
        QVERIFY(std::filesystem::exists(b.member(3)));

        b.f.ui.messages.clear();
        b.f.openFile(b.member(2));
        QCOMPARE(CommandState(b.w), std::string("restore"));
        QCOMPARE(b.line(), QString("Encrypted: Restore asks for its passphrase."));
        QCOMPARE(b.f.text("LblFileSize"), QString::number(b.bytes.size()));  // the file's, not the payload's
        b.f.changeFolder(b.restoreFolder.path().string());

        b.f.ui.textKinds.clear();
        b.f.ui.texts = {"correct horse, battery staple"};  // the blanks are part of it
        b.w.MnuRestore->trigger();
        QCOMPARE(b.f.ui.textKinds, std::vector<TextKind>{TextKind::RestorePassword});
        QCOMPARE(b.f.ui.messageTexts(), std::vector<std::string>{"Bad Password."});
        QVERIFY(std::filesystem::is_empty(b.restoreFolder.path()));

        b.f.ui.messages.clear();
        b.f.ui.texts = {kPassphrase};
        b.f.ui.answers = {MessageAnswer::No};
        b.w.MnuRestore->trigger();
        QCOMPARE(b.f.ui.messageTexts(), std::vector<std::string>{kDone});
        QVERIFY(ReadFileBytes(b.restoreFolder.file("notes.txt")) == b.bytes);
    }

    // A scrambled set's plan says nothing new.
    void aScrambledSetsPlanHasNoProtectionLine() {
        DicedSetOnDisk set("song.mp3", 100000, kDiceSize, "secret");
        EncryptBench b;
        b.f.openFile(set.member(1));
        QCOMPARE(CommandState(b.w), std::string("restore"));
        QCOMPARE(b.line(), QString("(hidden)"));
    }
};

QTEST_MAIN(EncryptedWindowTest)
#include "encrypted_window_test.moc"
