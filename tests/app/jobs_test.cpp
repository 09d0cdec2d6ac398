// Whole jobs run from the window: dicing and restoring, with and without a password, and what
// the progress bar and the wait text show meanwhile.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <filesystem>

#include "format/diced_header.h"
#include "format/diced_set.h"
#include "protect/password.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// 100000 bytes at 32768 a file come to just over three files, so a fourth is needed. The tests
// lean on that count: the bar's maximum is 4, member(4) exists and member(5) does not.
constexpr size_t kSourceBytes = 100000;  // four diced files of 32 KB
// The closing message is itself a question, so a job that runs to its end uses up one more queued
// answer, after those for any earlier questions.
const std::string kDone = "Done!\r\nOpen Target Folder?";

// A source file in its own folder and an empty folder to restore into.
struct JobBench {
    // Members are initialised in this order: source needs sourceFolder and bytes is written to
    // source in the constructor. They are destroyed in reverse, so the window goes before the
    // folders its files lie in.
    TempFolder sourceFolder;
    TempFolder restoreFolder;
    std::string source = sourceFolder.file("photo.jpg");
    Bytes bytes = RandomBytes(kSourceBytes, 7);
    WindowFixture f;

    // newFile comes last because choosing the file makes the plan: the file must be on disk, and
    // the dice size and password set, by then. An empty password leaves the fixture's
    // CurrentPassword untouched.
    explicit JobBench(const std::string& password = "") {
        WriteFileBytes(source, bytes);
        f.state.DiceSize = 32768;
        if (!password.empty()) f.state.CurrentPassword = *PasswordFromText(password);
        f.newFile(source);
    }
    // Numbers count from 1, and the diced files lie beside the source file.
    std::string member(int number) const { return MakeDicedName(source, number); }
    std::string restored() const { return restoreFolder.file("photo.jpg"); }
};

}  // namespace

class JobsTest : public QObject {
    Q_OBJECT

private slots:
    // The last row is 9 characters but 13 bytes in UTF-8, and its euro sign is outside Latin-1, so
    // a step that narrows the text or counts characters as bytes would break the round trip.
    void diceThenRestore_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << "";
        QTest::newRow("password") << "secret";
        QTest::newRow("password beyond ASCII") << "pässwörd€";
    }

    // One bench goes through both jobs: dice four files, look at what was shown and written, then
    // open one of them and restore into the other folder. The restored bytes must equal the ones
    // first written.
    void diceThenRestore() {
        QFETCH(QString, password);
        const bool sealed = !password.isEmpty();
        JobBench bench(password.toStdString());
        WindowFixture& f = bench.f;
        TFrmMain& w = f.window();
        QCOMPARE(f.text("LblDicedFileNumber"), QString("4"));
        QCOMPARE(w.ProgressBar1->maximum(), 4);

        w.ChkPassword->setChecked(sealed);
        // Answers are queued in the order the questions come: Yes to dicing with the password
        // shown, then No to opening the folder. Without a password only the closing question is
        // asked.
        f.ui.answers = sealed ? std::deque{MessageAnswer::Yes, MessageAnswer::No} : std::deque{MessageAnswer::No};
        // trigger() does nothing on a disabled action, so this also proves that the menu item was
        // enabled.
        w.MnuDice->trigger();
        if (sealed) {
            const Message& question = f.ui.messages.front();
            QCOMPARE(QString::fromStdString(question.text),
                     "Diced files will contain the Password:\r\n" + password + "\r\nProceed?");
            QCOMPARE(question.caption, std::string("Quarvel"));
            QCOMPARE(question.icon, MessageIcon::Question);
            QCOMPARE(question.buttons, MessageButtons::YesNo);
            QCOMPARE(question.defaultAnswer, MessageAnswer::Yes);
        }
        QCOMPARE(f.ui.messages.size(), size_t(sealed ? 2 : 1));
        QCOMPARE(f.ui.messages.back().text, kDone);
        QCOMPARE(f.ui.messages.back().icon, MessageIcon::Question);  // a question, not a warning
        // The window has already moved on when the job returns, so the fixture notes the bar and
        // the wait text at each message; these lines read the notes for the last one.
        QCOMPARE(f.ui.barAtMessage.back(), 4);  // full before the closing message...
        QVERIFY(!f.ui.waitAtMessage.back());
        QCOMPARE(w.ProgressBar1->value(), 0);  // ...and back at 0 after it
        QCOMPARE(f.ui.waitText, std::string("Dicing file...please wait..."));
        QVERIFY(!w.LblWait->isVisibleTo(&w));
        QVERIFY(!f.ui.busy);
        QCOMPARE(CommandState(w), std::string("dice"));
        for (int k = 1; k <= 4; ++k) QVERIFY(std::filesystem::exists(bench.member(k)));
        QVERIFY(!std::filesystem::exists(bench.member(5)));
        DicedHeader header;
        QVERIFY(ReadDicedHeader(bench.member(1), header));
        QCOMPARE(header.HasPassword, uint8_t(sealed ? 1 : 0));

        // Emptied so that the checks below see only what Restore shows.
        f.ui.messages.clear();
        f.ui.barAtMessage.clear();
        // The second file is opened on purpose: a set can be restored from a file other than its
        // first.
        f.openFile(bench.member(2));
        QCOMPARE(CommandState(w), std::string("restore"));
        // The source still lies in its own folder under the same name, so restoring goes to the
        // empty one, where photo.jpg can only come from this job.
        f.changeFolder(bench.restoreFolder.path().string());
        if (sealed) f.ui.texts.push_back(password.toStdString());
        // This time the answer is Yes, which should open the target folder; openedFolders records
        // it below.
        f.ui.answers = {MessageAnswer::Yes};
        w.MnuRestore->trigger();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{kDone});
        QCOMPARE(f.ui.messages.back().icon, MessageIcon::Question);
        QCOMPARE(f.ui.barAtMessage.back(), 4);
        QCOMPARE(w.ProgressBar1->value(), 0);
        QCOMPARE(f.ui.openedFolders.back(), bench.restoreFolder.path().string() + "/");
        QVERIFY(ReadFileBytes(bench.restored()) == bench.bytes);
        QCOMPARE(CommandState(w), std::string("restore"));
    }

    void answeringNoDicesNothing() {
        JobBench bench("secret");
        TFrmMain& w = bench.f.window();
        w.ChkPassword->setChecked(true);
        // Taken after the box is ticked, so the tick itself does not count as a difference.
        const QStringList before = Snapshot(bench.f);
        bench.f.ui.answers = {MessageAnswer::No};
        w.MnuDiceClick();
        QCOMPARE(bench.f.ui.messages.size(), size_t{1});
        QVERIFY(!std::filesystem::exists(bench.member(1)));
        QCOMPARE(Snapshot(bench.f), before);
    }

    // A ticked box with the password cleared cannot seal: no question, the engine says why, and
    // nothing is written.
    void aTickWithoutPasswordDicesNothing() {
        JobBench bench;
        TFrmMain& w = bench.f.window();
        // setChecked works on a disabled box too, which is how the test gets a tick that a click
        // could not make.
        w.ChkPassword->setChecked(true);
        QVERIFY(!w.ChkPassword->isEnabled());
        w.MnuDiceClick();
        QCOMPARE(bench.f.ui.messages.size(), size_t{1});
        // The caption tells the engine's refusal from the password question, whose caption is
        // "Quarvel".
        QCOMPARE(bench.f.ui.messages.front().caption, std::string("Password"));
        QVERIFY(!std::filesystem::exists(bench.member(1)));
    }

    // An older set of the same name in the folder may be the only copy of an older file: Dice
    // names it and its count and asks, No (Enter's answer) writing nothing, Yes replacing it.
    void aDiceOverASetOfTheSameNameAsksFirst_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void aDiceOverASetOfTheSameNameAsksFirst() {
        QFETCH(bool, replace);
        JobBench bench;
        WindowFixture& f = bench.f;
        const Bytes older = BytesOf("a diced file of an older photo.jpg");
        // Six old files against a new set of four: numbers 5 and 6 would be left over if replacing
        // only wrote over files of the same name.
        for (int k = 1; k <= 6; ++k) WriteFileBytes(bench.member(k), older);
        // The second answer is for the closing question, which is reached only after Yes.
        f.ui.answers = {replace ? MessageAnswer::Yes : MessageAnswer::No, MessageAnswer::No};
        f.window().MnuDiceClick();

        const ShownMessage& question = f.ui.messages.front();
        QVERIFY(question.kind == MessageKind::ConfirmReplaceSet);
        QCOMPARE(question.text, "Set: \r\n" + bench.source + "\r\nalready has 6 diced files in this folder.\r\nReplace them?");
        QCOMPARE(question.caption, std::string("Diced Files Exist"));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        // Enter must not destroy files here, while the password question above defaults to Yes.
        QCOMPARE(question.defaultAnswer, MessageAnswer::No);
        if (!replace) {
            QCOMPARE(f.ui.messages.size(), size_t{1});
            for (int k = 1; k <= 6; ++k) QVERIFY(ReadFileBytes(bench.member(k)) == older);
            return;
        }
        QCOMPARE(f.ui.messages.back().text, kDone);
        QVERIFY(ReadFileBytes(bench.member(1)) != older);
        QVERIFY(!std::filesystem::exists(bench.member(5)));  // the older set's last two go too
        QVERIFY(!std::filesystem::exists(bench.member(6)));
    }

    // A failed plan leaves the earlier one on show, and Dice dices that one.
    void diceAfterARefusedPlanUsesThePlanOnShow() {
        JobBench bench;
        // The size and the free space are registered before newFile, which looks them up while
        // planning.
        bench.f.sizeByPath["/data/tiny.bin"] = 5;
        bench.f.freeByPath["/data/tiny.bin"] = -1;  // its drive cannot be queried
        bench.f.newFile("/data/tiny.bin");
        bench.f.ui.answers = {MessageAnswer::No};
        bench.f.window().MnuDiceClick();
        QCOMPARE(bench.f.ui.messages.back().text, kDone);
        // A fourth file can only come from the photo's plan, as the refused file has just 5 bytes.
        QVERIFY(std::filesystem::exists(bench.member(4)));
    }

    void aWrongPasswordRestoresNothing() {
        JobBench bench("secret");
        WindowFixture& f = bench.f;
        f.window().ChkPassword->setChecked(true);
        f.ui.answers = {MessageAnswer::Yes, MessageAnswer::No};
        f.window().MnuDiceClick();
        f.openFile(bench.member(1));
        f.changeFolder(bench.restoreFolder.path().string());
        // Dicing left its own messages; without this the exact list below would hold them as well.
        f.ui.messages.clear();
        f.ui.texts.push_back("wrong one");
        f.window().MnuRestoreClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Bad Password."});
        QVERIFY(!std::filesystem::exists(bench.restored()));
        QCOMPARE(f.window().ProgressBar1->value(), 0);
        QCOMPARE(CommandState(f.window()), std::string("restore"));
    }
};

// The class is defined in a .cpp file, so its moc output has to be included after it, as the next
// line does.
QTEST_MAIN(JobsTest)
#include "jobs_test.moc"
