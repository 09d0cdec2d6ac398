// The three command states and every way between them.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// A window in a given state, with a plan of each kind ready to be asked for.
struct StateBench {
    // Cut at 32768 bytes, 70000 bytes need at least three files, so members 1 and 2 both exist.
    // The set is declared before the fixture and so outlives it: members are destroyed in reverse
    // order.
    DicedSetOnDisk set{"restorable.dat", 70000, 32768};
    WindowFixture f;

    StateBench() {
        f.sizeByPath["/data/dice-me.bin"] = 3000000;
        f.sizeByPath["/data/too-small.bin"] = 10;
        f.freeByPath["/data/too-small.bin"] = -1;  // refused: its drive cannot be queried
    }

    // The state "idle" matches neither branch, so the bench stays as it was built; entering it
    // does not cancel a plan already on show.
    void enter(const QString& state) {
        if (state == "dice") f.newFile("/data/dice-me.bin");
        if (state == "restore") f.openFile(set.member(2));
        // Messages from the way in are dropped, so that transitions() counts just those of the
        // event under test.
        f.ui.messages.clear();
    }

    // The names must match the rows of transitions_data() letter for letter, since a name with no
    // branch here does nothing at all.
    void run(const QString& event) {
        if (event == "New") f.newFile("/data/dice-me.bin");
        if (event == "Open") f.openFile(set.member(1));
        // An empty path stands for a file dialog closed without a choice.
        if (event == "New cancelled") f.newFile("");
        if (event == "Open cancelled") f.openFile("");
        if (event == "New refused") f.newFile("/data/too-small.bin");
        if (event == "Open refused") f.openFile("/data/no-such-set.bin-01.qvl");
        if (event == "Cancel") f.window().BtnCancelClick();
    }
};

// The snapshot less what shows: the command state and the visible flags.
QStringList Values(WindowFixture& f) {
    // The first line is the command state, which Cancel is meant to change. The pattern then cuts
    // a visibility mark from the end of each other line, so "X shown" and "X hidden" both become
    // "X".
    QStringList lines = Snapshot(f);
    lines.removeFirst();
    for (QString& line : lines) line.remove(QRegularExpression(" \\(hidden\\)$| shown$| hidden$"));
    return lines;
}

}  // namespace

class CommandStatesTest : public QObject {
    Q_OBJECT

private slots:
    void transitions_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("to");  // "same": nothing at all changes
        // Three starting states times seven events give 21 rows. The target depends on the event
        // alone, so each event has the same outcome from every state.
        for (const char* from : {"idle", "dice", "restore"}) {
            const std::pair<const char*, const char*> events[] = {
                {"New", "dice"},         {"Open", "restore"},         {"Cancel", "idle"},
                {"New cancelled", "same"}, {"Open cancelled", "same"}, {"New refused", "same"},
                {"Open refused", "same"},
            };
            for (const auto& [event, to] : events)
                QTest::addRow("%s, %s", from, event) << from << event << to;
        }
    }

    void transitions() {
        QFETCH(QString, from);
        QFETCH(QString, event);
        QFETCH(QString, to);
        StateBench bench;
        bench.enter(from);
        // Without this check a failed way in could pass as a correct transition, for instance
        // "dice" never reached and then "New" reaching it.
        QCOMPARE(QString::fromStdString(CommandState(bench.f.window())), from);
        const QStringList before = Snapshot(bench.f);
        bench.run(event);
        if (to == "same") {
            QCOMPARE(Snapshot(bench.f), before);
            // A refusal tells the user once; a cancelled file dialog says nothing.
            QCOMPARE(bench.f.ui.messages.size(), size_t(event.endsWith("refused") ? 1 : 0));
        } else {
            QCOMPARE(QString::fromStdString(CommandState(bench.f.window())), to);
            QVERIFY(bench.f.ui.messages.empty());
        }
        // Both kinds of plan share Label1, so its text shows which plan filled the panel. Rows
        // with "same" skip this, as the snapshot already covers them.
        if (to == "dice") QCOMPARE(bench.f.text("Label1"), QString("File name:"));
        if (to == "restore") QCOMPARE(bench.f.text("Label1"), QString("Restored file name:"));
    }

    // Cancel hides the panel and disables both commands, nothing else: the plan's values stay
    // until the next plan.
    void cancelKeepsTheValues() {
        StateBench bench;
        bench.enter("dice");
        // A ticked box differs from a blank form, so a Cancel that cleared the values would show
        // up in the comparison.
        bench.f.window().ChkPassword->setChecked(true);
        const QStringList before = Values(bench.f);
        bench.f.window().BtnCancelClick();
        QCOMPARE(CommandState(bench.f.window()), std::string("idle"));
        QCOMPARE(Values(bench.f), before);
    }

    // Dice and Restore are never enabled together; everything else always is.
    void commandsAvailableInEveryState() {
        StateBench bench;
        TFrmMain& w = bench.f.window();
        // One window goes through all three states. Idle comes last because it is reached by
        // cancelling the restore plan.
        for (const char* state : {"dice", "restore", "idle"}) {
            if (QString(state) == "idle") w.BtnCancelClick();
            else bench.enter(state);
            QVERIFY(!(w.MnuDice->isEnabled() && w.MnuRestore->isEnabled()));
            for (QAction* always : {w.MnuNew, w.MnuOpen, w.MnuExit, w.MnuDiceFileSize, w.MnuAutoPWrd,
                                    w.MnuManualPWrd, w.MnuContents, w.MnuAbout})
                QVERIFY2(always->isEnabled(), qPrintable(QString(state) + " " + always->objectName()));
        }
    }

    void diceRowsComeBackWithTheNextDicePlan() {
        StateBench bench;
        TFrmMain& w = bench.f.window();
        bench.enter("restore");
        // isVisibleTo() asks whether the row would show if the window did, so the window need not
        // be on screen.
        QVERIFY(!w.ChkPassword->isVisibleTo(&w));
        bench.run("New");
        for (QWidget* row : {static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.LblDicedFileSize),
                             static_cast<QWidget*>(w.BtnChangeDiceSize), static_cast<QWidget*>(w.Bevel3),
                             static_cast<QWidget*>(w.ChkPassword)})
            QVERIFY2(row->isVisibleTo(&w), qPrintable(row->objectName()));
        QCOMPARE(bench.f.text("Label5"), QString("File size:"));
    }

    void dialogsAskForTheRightFiles() {
        StateBench bench;
        bench.run("New cancelled");
        bench.run("Open cancelled");
        // The list is compared whole, so it also proves that each command asked just once and in
        // this order.
        QCOMPARE(bench.f.ui.events, std::vector<std::string>({"file:Select File to Dice",
                                                              "file:Select any Diced File to Restore"}));
    }
};

QTEST_MAIN(CommandStatesTest)
#include "command_states_test.moc"
