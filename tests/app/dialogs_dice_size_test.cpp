// The dice size dialog and the command that shows it: the size it opens at, its label, its
// result, and the recount of a dice plan on show with its two refusals.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <filesystem>
#include <functional>

#include "app/frm_dice_size.h"
#include "app/help_viewer.h"
#include "jobs/dice_sizes.h"
#include "modal_answer.h"
#include "support/test_files.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// 1400832 is a multiple of neither 32 KB nor 1 MB, so no track bar position gives this size. The
// leading space belongs to the label's text.
const QString kDefaultLabel = " Diced file size: 1.4 MB ( 1400832 bytes )";
// The 128 KB holds for a 10,000,000-byte source: with the 271 bytes of header, 96 KB files would
// number 102 and 128 KB files 77.
const std::string kLimitText = "Number of diced files is greater than 99.\r\nTry increasing the diced filesize.\r\n"
                               "The smallest diced file size that fits is 128 KB.";
// These are the values of ItemIndex(). Only the first three are also ids in GrpBytesItems;
// "Larger" and "Into N pieces" are buttons of their own outside that group.
constexpr int kDefaultItem = 0;
constexpr int kKilobyteItem = 1;
constexpr int kMegabyteItem = 2;
constexpr int kLargerItem = 3;
constexpr int kPiecesItem = 4;
// The 64-bit type matters: a product such as 65'535 * kMB is 68718428160, far beyond an int.
constexpr qint64 kMB = 1'048'576;
constexpr qint64 kGB = 1'073'741'824;

// What the dialog showed when it opened.
struct Opened {
    // -1 is no item, so a dialog that never opened cannot look like one that opened at the
    // default.
    int item = -1;
    int position = 0;
    bool trackBarShown = false;
    QString label;
};

// A window with its dialog forms, and the user's hand in the dice size dialog.
class SizeFixture : public WindowFixture {
public:
    // The pointer is read only after CreateDialogForms(), which makes the forms.
    SizeFixture() {
        window().CreateDialogForms();
        dialog = window().FrmDiceSize;
    }

    // Runs the command from the Options menu; `act` works the open dialog and closes it.
    // Returns whether the dialog was shown.
    bool changeSize(const std::function<void(TFrmDiceSize&)>& act, QAction* command = nullptr) {
        // The answer must be in place before the command is triggered, because the trigger returns
        // only once the modal dialog has closed.
        ModalAnswer answer(dialog, [this, &act] {
            // The state is recorded before act touches anything, so opened holds what the command
            // itself set up.
            opened = Opened{dialog->ItemIndex(), dialog->TrackBar1->value(), dialog->TrackBar1->isVisibleTo(dialog),
                            dialog->LblDiceSize->text()};
            act(*dialog);
        });
        (command ? command : window().MnuDiceFileSize)->trigger();
        // The result is also false when act ran but left the dialog open, so wrapping the call in
        // QVERIFY checks the closing too.
        return answer.ran() && !answer.leftOpen();
    }

    // Chooses an item and a position as the user would, then presses OK.
    bool choose(int item, int position) {
        // The item must be 0, 1 or 2, as the group has no button for the others. The position is
        // set first and survives the click, since the items share it;
        // labelAndResultFollowTheChoice() covers the opposite order.
        return changeSize([item, position](TFrmDiceSize& d) {
            d.TrackBar1->setValue(position);
            d.GrpBytesItems->button(item)->click();
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        });
    }

    // A dice plan on show for a source of the given size.
    void planDice(int64_t sourceSize) {
        // No file is written; the plan takes its size from sizeByPath. The size must suit
        // state.DiceSize, or the plan is refused and the check below fails.
        sizeByPath[source] = sourceSize;
        newFile(source);
        QCOMPARE_EQ(CommandState(window()), std::string("dice"));
    }

    TFrmDiceSize* dialog = nullptr;
    Opened opened;
    const std::string source = "/data/film.bin";
};

// The parts of the plan that a refused size must leave alone.
struct PlanShown {
    int64_t diceSize;
    int32_t dicedCount;
    int64_t lastDicedSize;
    QString sizeLabel, countLabel;
    int progressMaximum;
    // The defaulted comparison covers every member, so a field added here is compared without
    // further code.
    bool operator==(const PlanShown&) const = default;
};

// The fourth item's controls as the user sees them.
struct LargerShown {
    QString preset;
    bool fieldEnabled;
    int field;
    QString unit;
    QString label;
    bool rowShown;
    bool trackBarShown;
    bool operator==(const LargerShown&) const = default;
};

// Visibility is asked relative to the dialog. The number is read as a whole one: a field holding
// "1.5" would give 0, so this suits only tests that compare whole numbers.
LargerShown LargerOf(const TFrmDiceSize& d) {
    return LargerShown{d.CmbLargerSize->currentText(), d.TxtLargerSize->isEnabled(), d.TxtLargerSize->text().toInt(),
                       d.CmbLargerUnit->currentText(), d.LblDiceSize->text(), d.PnlLarger->isVisibleTo(&d),
                       d.TrackBar1->isVisibleTo(&d)};
}

// Picks "Larger" and a preset, or "Other size" and a number typed into the field in a unit.
void ChooseLarger(TFrmDiceSize& d, const QString& preset, const QString& typed = {}, const QString& unit = "MB") {
    d.GrpBytesLarger->click();  // as the other items: a click at its middle may miss a short caption
    d.CmbLargerSize->setCurrentText(preset);
    // A preset needs no number, so the field and the unit stay as they were.
    if (typed.isEmpty()) return;
    // The unit goes first, because switching it converts the number already in the field: 1536
    // typed under MB would turn into 1.5 under GB.
    d.CmbLargerUnit->setCurrentText(unit);
    d.TxtLargerSize->setFocus();
    // With everything selected, the first key replaces the old number instead of adding digits to
    // it.
    d.TxtLargerSize->selectAll();
    QTest::keyClicks(d.TxtLargerSize, typed);
}

// Picks "Into N pieces" and types N, as the user would.
void ChoosePieces(TFrmDiceSize& d, int pieces) {
    d.GrpBytesPieces->click();
    d.SpnPieces->setFocus();
    // Ctrl+A selects the old number so that the typed digits replace it. A two-digit count such as
    // 99 passes through 9 on the way.
    QTest::keyClick(d.SpnPieces, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.SpnPieces, QString::number(pieces));
}

// It reads both the state and the texts on show, so a refusal that restored one but not the other
// is caught.
PlanShown PlanOf(SizeFixture& f) {
    return PlanShown{f.state.DiceSize,          f.state.DicedCount,
                     f.state.LastDicedSize,     f.text("LblDicedFileSize"),
                     f.text("LblDicedFileNumber"), f.window().ProgressBar1->maximum()};
}

}  // namespace

// Each test builds its own SizeFixture, so sizes, plans and messages do not carry over from one
// test or row to the next. The default locale is global, and the tests that change it put it back
// themselves.
class DiceSizeDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("Quarvel"); }

    // The four items are one run of radio buttons: the arrow keys walk them in order, choosing
    // each they reach ("Larger" too, not only by Tab), and stop at either end; Tab stops only at
    // the chosen one.
    void theArrowKeysWalkTheFourItems() {
        SizeFixture f;
        QList<int> walked;
        QList<int> tabStops;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            // The list is in ItemIndex() order, so a position in it can be compared with the item
            // number. "Into N pieces" is left out: with no dice plan on show it cannot be chosen.
            QList<QAbstractButton*> items = d.GrpBytesItems->buttons();
            items << d.GrpBytesLarger;
            // The click chooses the item and setFocus() makes sure that the first arrow key starts
            // from it.
            d.GrpBytesItems->button(kKilobyteItem)->click();
            d.GrpBytesItems->button(kKilobyteItem)->setFocus();
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left,
                                Qt::Key_Up, Qt::Key_Up}) {
                // The focus moves with each step, so the receiver has to be looked up again for
                // every key.
                QTest::keyClick(d.focusWidget(), key);
                walked << d.ItemIndex();
                int stops = 0, stop = -1;
                for (int item = 0; item < items.size(); ++item)
                    if (items[item]->focusPolicy() & Qt::TabFocus) ++stops, stop = item;
                // A single tab stop is recorded by its index. Two stops would be recorded as -2,
                // which matches no entry of path.
                tabStops << (stops == 1 ? stop : -stops);
                // The focus and the choice must land on the same item at every step, not just at
                // the end of the walk.
                QCOMPARE(items.indexOf(qobject_cast<QAbstractButton*>(d.focusWidget())), d.ItemIndex());
            }
            d.reject();
        }));
        // From Kilobytes, Down goes to Megabytes and then "Larger", where the next Down and Right
        // change nothing; Up and Left lead back to the default, where the last Up changes nothing.
        const QList<int> path{kMegabyteItem, kLargerItem, kLargerItem, kLargerItem,
                              kMegabyteItem, kKilobyteItem, kDefaultItem, kDefaultItem};
        QCOMPARE(walked, path);
        // The same path serves for both lists, as the tab stop has to follow the choice.
        QCOMPARE(tabStops, path);
    }

    void dialogIsBuiltAsDesigned() {
        SizeFixture f;
        TFrmDiceSize& d = *f.dialog;
        QCOMPARE(d.windowTitle(), QString("Choose diced file size"));
        QCOMPARE(d.objectName(), QString("FrmDiceSize"));
        QCOMPARE(d.property("helpContext").toInt(), 260);
        QStringList items;
        for (QAbstractButton* item : d.GrpBytesItems->buttons()) items << item->text();
        QCOMPARE(items, QStringList({"Default (1.4 MB)", "Kilobytes", "Megabytes"}));
        QCOMPARE(d.TrackBar1->minimum(), 1);
        // Position 31 is the last for either unit: 992 KB or 31 MB. A 32nd step of 32 KB would be
        // 1 MB, which the Megabytes item already has at position 1.
        QCOMPARE(d.TrackBar1->maximum(), 31);
        QCOMPARE(d.TrackBar1->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(d.TrackBar1->tickInterval(), 1);
        QCOMPARE(d.LblDiceSize->frameShadow(), QFrame::Sunken);
        QCOMPARE(d.BtnOk->text(), QString("OK"));
        QCOMPARE(d.BtnCancel->text(), QString("Cancel"));
        for (QWidget* control : {static_cast<QWidget*>(d.LblDiceSize), static_cast<QWidget*>(d.TrackBar1),
                                 static_cast<QWidget*>(d.BtnOk), static_cast<QWidget*>(d.BtnCancel),
                                 static_cast<QWidget*>(d.GrpBytes)})
            QVERIFY2(d.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }

    void opensAtTheCurrentSize_data() {
        QTest::addColumn<int>("diceSize");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("trackBarShown");
        QTest::addColumn<QString>("label");
        // 1015808 is 31 x 32768, the last size that still belongs to the Kilobytes item.
        QTest::newRow("largest KB size") << 1015808 << kKilobyteItem << 31 << true
                                         << " Diced file size: 992 KB ( 1015808 bytes )";
        // 1048576 is also 32 x 32768, but the track bar ends at 31, so the dialog has to open at
        // Megabytes, position 1.
        QTest::newRow("smallest MB size") << 1048576 << kMegabyteItem << 1 << true
                                          << " Diced file size: 1 MB ( 1048576 bytes )";
        // The default has no position of its own; the hidden track bar goes back to 1 even though
        // an earlier showing left it at 17.
        QTest::newRow("default") << 1400832 << kDefaultItem << 1 << false << kDefaultLabel;
        QTest::newRow("smallest size") << 32768 << kKilobyteItem << 1 << true
                                       << " Diced file size: 32 KB ( 32768 bytes )";
        QTest::newRow("largest size") << 32505856 << kMegabyteItem << 31 << true
                                      << " Diced file size: 31 MB ( 32505856 bytes )";
    }

    void opensAtTheCurrentSize() {
        QFETCH(int, diceSize);
        QFETCH(int, item);
        QFETCH(int, position);
        QFETCH(bool, trackBarShown);
        QFETCH(QString, label);
        SizeFixture f;
        f.dialog->TrackBar1->setValue(17);  // where an earlier showing left it
        // The item left behind differs from the expected one in every row, so the test passes only
        // if opening the dialog sets it.
        f.dialog->SetItemIndex(item == kMegabyteItem ? kKilobyteItem : kMegabyteItem);
        f.state.DiceSize = diceSize;
        // Cancel closes the dialog without a choice, so the last check below shows that opening
        // alone does not change the size.
        QVERIFY(f.changeSize([](TFrmDiceSize& d) { QTest::mouseClick(d.BtnCancel, Qt::LeftButton); }));
        QCOMPARE(f.opened.item, item);
        QCOMPARE(f.opened.position, position);
        QCOMPARE(f.opened.trackBarShown, trackBarShown);
        QCOMPARE(f.opened.label, label);
        QCOMPARE(f.state.DiceSize, diceSize);
    }

    // Switching between KB and MB keeps the position; OK returns what the label says.
    void labelAndResultFollowTheChoice_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("size");
        QTest::newRow("4 x 32 KB") << kKilobyteItem << 4 << " Diced file size: 128 KB ( 131072 bytes )" << 131072;
        QTest::newRow("31 MB") << kMegabyteItem << 31 << " Diced file size: 31 MB ( 32505856 bytes )" << 32505856;
        QTest::newRow("12 MB") << kMegabyteItem << 12 << " Diced file size: 12 MB ( 12582912 bytes )" << 12582912;
        // Position 9 must have no effect here: the default is a fixed size and its track bar is
        // hidden.
        QTest::newRow("default, whatever the position") << kDefaultItem << 9 << kDefaultLabel << 1400832;
    }

    void labelAndResultFollowTheChoice() {
        QFETCH(int, item);
        QFETCH(int, position);
        QFETCH(QString, label);
        QFETCH(int, size);
        SizeFixture f;
        // The starting size of 163840 bytes is none of the sizes in the rows, so a result that was
        // never stored would be noticed.
        f.state.DiceSize = 5 * 32768;
        QString shown;
        bool trackBarShown = false;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            d.GrpBytesItems->button(item)->click();
            d.TrackBar1->setValue(position);  // moved after the item is chosen
            shown = d.LblDiceSize->text();
            trackBarShown = d.TrackBar1->isVisibleTo(&d);
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        }));
        QCOMPARE(shown, label);
        QCOMPARE(trackBarShown, item != kDefaultItem);
        QCOMPARE(f.state.DiceSize, size);
        // For the three items of the group the dialog's result is the size in bytes itself.
        // "Larger" works differently, as largerItemTakesAPresetOrATypedSize() shows.
        QCOMPARE(f.dialog->result(), size);
    }

    // Position 6 means 6 x 32 KB under Kilobytes and 6 MB under Megabytes. The track bar is moved
    // once only, so the second label proves that the position was kept.
    void positionIsSharedByKilobytesAndMegabytes() {
        SizeFixture f;
        QStringList labels;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            d.GrpBytesItems->button(kKilobyteItem)->click();
            d.TrackBar1->setValue(6);
            labels << d.LblDiceSize->text();
            d.GrpBytesItems->button(kMegabyteItem)->click();
            labels << d.LblDiceSize->text();
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        }));
        QCOMPARE(labels, QStringList({" Diced file size: 192 KB ( 196608 bytes )",
                                      " Diced file size: 6 MB ( 6291456 bytes )"}));
        QCOMPARE(f.state.DiceSize, 6 * 1048576);
    }

    void cancelLeavesTheSize_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Esc key") << "escape";
        QTest::newRow("close box") << "close";
    }

    void cancelLeavesTheSize() {
        QFETCH(QString, how);
        SizeFixture f;
        // A plan is on show so that a cancelled size that was applied anyway would appear in the
        // counts.
        f.planDice(10'000'000);
        const PlanShown before = PlanOf(f);
        QVERIFY(f.changeSize([&how](TFrmDiceSize& d) {
            d.GrpBytesItems->button(kKilobyteItem)->click();
            // This would be 640 KB, a size the plan could take: 16 files instead of the 8 at the
            // default. An unwanted recount would therefore go through without a refusal and be
            // seen in PlanOf().
            d.TrackBar1->setValue(20);
            if (how == "button") QTest::mouseClick(d.BtnCancel, Qt::LeftButton);
            if (how == "escape") QTest::keyClick(&d, Qt::Key_Escape);
            if (how == "close") d.close();
        }));
        QCOMPARE(f.dialog->result(), kDiceSizeCancelled);
        QVERIFY(PlanOf(f) == before);
        QVERIFY(f.ui.messages.empty());
    }

    // Enter takes the size shown, wherever the focus is; even on Cancel it does not cancel.
    void enterTakesTheShownSize_data() {
        QTest::addColumn<QString>("focus");
        for (const char* name : {"TrackBar1", "GrpBytesItem2", "BtnOk", "BtnCancel"}) QTest::newRow(name) << name;
    }

    void enterTakesTheShownSize() {
        QFETCH(QString, focus);
        SizeFixture f;
        QVERIFY(f.changeSize([&focus](TFrmDiceSize& d) {
            // The expected size is 5 MB for each row, so only the control that has the focus
            // varies.
            d.TrackBar1->setValue(5);
            d.GrpBytesItems->button(kMegabyteItem)->click();
            QWidget* control = d.findChild<QWidget*>(focus);
            control->setFocus();
            // The key goes to the named control itself, so a control that handled Enter in its own
            // way would fail its row.
            QTest::keyClick(control, Qt::Key_Return);
        }));
        QCOMPARE(f.dialog->result(), 5 * 1'048'576);
        QCOMPARE(f.state.DiceSize, 5 * 1'048'576);
    }

    // Back from help (F1), the dialog is the active window again and shows the current size:
    // a choice not yet confirmed with OK gives way, as each activation sets it afresh.
    void reactivationShowsTheCurrentSizeAgain() {
        SizeFixture f;
        SetApplicationHelpFile(QUARVEL_HELP_SOURCE);  // the window set its own
        int itemWhileAway = -1, itemBack = -1;
        QString labelBack;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            // The choice has to wait for the first activation. Made earlier, it would be
            // overwritten when the activation sets the current size.
            QTRY_VERIFY(d.isActiveWindow());
            d.GrpBytesItems->button(kMegabyteItem)->click();
            QTest::keyClick(&d, Qt::Key_F1);
            auto* help = d.findChild<QDialog*>("HelpViewer");
            QVERIFY(help);
            // The help window must really take over, or the dialog would never lose its active
            // state and there would be no second activation to test.
            QTRY_VERIFY(help->isActiveWindow());
            // The choice is read while help is still open, which shows that it is the return to
            // the dialog that resets it, not the leaving.
            itemWhileAway = d.ItemIndex();
            help->close();
            d.activateWindow();
            // Activation is carried out by the window system after the request, so the test waits
            // for it before reading the item and the label.
            QTRY_VERIFY(d.isActiveWindow());
            itemBack = d.ItemIndex();
            labelBack = d.LblDiceSize->text();
            QTest::mouseClick(d.BtnCancel, Qt::LeftButton);
        }));
        QCOMPARE(itemWhileAway, kMegabyteItem);
        QCOMPARE(itemBack, kDefaultItem);
        QCOMPARE(labelBack, kDefaultLabel);
    }

    void recountsTheDicePlanOnShow_data() {
        QTest::addColumn<qint64>("source");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");
        // The files hold the source and 271 bytes of header: 10,000,271 bytes fill nine files of 1
        // MB and leave 563,087 for the tenth.
        QTest::newRow("10,000,000 bytes in 1 MB files") << qint64(10'000'000) << kMegabyteItem << 1 << 10 << 563'087;
        // LastDicedSize is 0 when the last file is full, not the full size. The header counts too,
        // so the source is 271 bytes short of 3 MB.
        QTest::newRow("source + header fills the files exactly")
            << qint64(3 * 1'048'576 - 271) << kMegabyteItem << 1 << 3 << 0;
        // Position 10 is 320 KB. One byte more in the source would need a 100th file, which is
        // past the limit.
        QTest::newRow("99 files of 320 KB, the limit") << qint64(99 * 327'680 - 271) << kKilobyteItem << 10 << 99 << 0;
        // Seven files of 1400832 bytes take 9,805,824 of the 10,000,271, leaving 194,447 for the
        // eighth.
        QTest::newRow("back to the default") << qint64(10'000'000) << kDefaultItem << 1 << 8 << 194'447;
    }

    void recountsTheDicePlanOnShow() {
        QFETCH(qint64, source);
        QFETCH(int, item);
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(int, last);
        SizeFixture f;
        f.state.DiceSize = 20 * 32768;  // the plan is made for a size other than the one chosen
        f.planDice(source);
        // The folder is remembered because a recount changes the sizes and the count but must keep
        // the target folder of the plan.
        const std::string folder = f.state.TargetFolder;
        QVERIFY(f.changeSize(
            [&](TFrmDiceSize& d) {
                d.GrpBytesItems->button(item)->click();
                d.TrackBar1->setValue(position);
                QTest::mouseClick(d.BtnOk, Qt::LeftButton);
            },
            nullptr));
        const int size = f.dialog->result();
        QCOMPARE(f.state.DiceSize, size);
        QCOMPARE(f.state.DicedCount, count);
        QCOMPARE(f.state.LastDicedSize, last);
        QCOMPARE(f.text("LblDicedFileSize"), QString::number(size));
        QCOMPARE(f.text("LblDicedFileNumber"), QString::number(count));
        // The progress bar's maximum is the number of files, so it has to follow the recount along
        // with the labels.
        QCOMPARE(f.window().ProgressBar1->maximum(), count);
        QCOMPARE(f.state.TargetFolder, folder);
        QCOMPARE(CommandState(f.window()), std::string("dice"));
        QVERIFY(f.ui.messages.empty());
    }

    void panelButtonRunsTheSameCommand() {
        SizeFixture f;
        f.planDice(10'000'000);
        bool shown = false;
        // The button is no QAction, so changeSize() cannot start it and the test sets up its own
        // ModalAnswer before the click.
        ModalAnswer answer(f.dialog, [&] {
            shown = true;
            f.dialog->GrpBytesItems->button(kMegabyteItem)->click();
            f.dialog->TrackBar1->setValue(2);
            QTest::mouseClick(f.dialog->BtnOk, Qt::LeftButton);
        });
        f.window().BtnChangeDiceSize->click();
        QVERIFY(shown);
        // At 2 MB the 10,000,271 bytes fill four files and part of a fifth.
        QCOMPARE(f.state.DicedCount, 5);
        QCOMPARE(f.text("LblDicedFileNumber"), QString("5"));
    }

    void refusesASizeThePlanCannotTake_data() {
        QTest::addColumn<qint64>("source");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        // 305 files of 32768 bytes hold 9,994,240 of the 10,000,271 bytes, so a 306th is needed.
        QTest::newRow("32 KB: 306 diced files") << qint64(10'000'000) << kKilobyteItem << 1
                                                << QString::fromStdString(kLimitText) << "Can't copy diced files.";
        // 2 MB is 2,097,152 bytes, more than the whole source, although the two round numbers look
        // alike.
        QTest::newRow("2 MB for a 2,000,000-byte file") << qint64(2'000'000) << kMegabyteItem << 2
                                                         << "File is smaller than size of diced files."
                                                         << "No dice files needed.";
        // The source has to be larger than the size; equal is refused too, even though the header
        // would push the data into a second file.
        QTest::newRow("a size equal to the file") << qint64(3 * 1'048'576) << kMegabyteItem << 3
                                                   << "File is smaller than size of diced files."
                                                   << "No dice files needed.";
    }

    void refusesASizeThePlanCannotTake() {
        QFETCH(qint64, source);
        QFETCH(int, item);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        SizeFixture f;
        // At 640 KB each row's source can be planned, so the only refusal is the one caused by the
        // new size.
        f.state.DiceSize = 32768 * 20;
        f.planDice(source);
        const PlanShown before = PlanOf(f);
        QVERIFY(f.choose(item, position));
        QCOMPARE(f.ui.messages.size(), size_t{1});
        const Message& refusal = f.ui.messages.front();
        QCOMPARE(QString::fromStdString(refusal.text), text);
        QCOMPARE(QString::fromStdString(refusal.caption), caption);
        QVERIFY(refusal.icon == MessageIcon::Information);
        QVERIFY(refusal.buttons == MessageButtons::Ok);
        // The plan on show has to stay whole, and that includes state.DiceSize, which goes on
        // holding the size from before the refusal.
        QVERIFY(PlanOf(f) == before);
    }

    // Without a dice plan on show the size is only kept, untested, for the next dice plan.
    void takesTheSizeSilentlyWithoutADicePlan_data() {
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing planned yet") << "idle";
        QTest::newRow("dice plan cancelled") << "cancelled";
        QTest::newRow("restore plan") << "restore";
    }

    void takesTheSizeSilentlyWithoutADicePlan() {
        QFETCH(QString, shown);
        SizeFixture f;
        TempFolder folder;
        const std::string source = folder.file("notes.bin");
        // A real file is written because the restore row actually dices it and then opens a member
        // of the set. At the default size 3,000,000 bytes make three files, so number 02 exists.
        WriteFileBytes(source, RandomBytes(3'000'000));
        if (shown != "idle") f.newFile(source);
        // The cancelled row goes through a plan first, so the labels and the count still hold its
        // values while the command state is idle.
        if (shown == "cancelled") f.window().BtnCancelClick();
        if (shown == "restore") {
            f.window().MnuDiceClick();
            // Messages from the dicing are dropped, so that the check for silence below sees only
            // those of the size command.
            f.ui.messages.clear();
            f.openFile(source + "-02.qvl");
            QCOMPARE(CommandState(f.window()), std::string("restore"));
        }
        // These are the values left by whatever came before: nothing, a cancelled plan or a
        // restore plan. The size command must leave them alone in all three cases.
        const int32_t count = f.state.DicedCount;
        const QString countLabel = f.text("LblDicedFileNumber");
        const QString sizeLabel = f.text("LblDicedFileSize");

        QVERIFY(f.choose(kMegabyteItem, 4));  // larger than the source: a dice plan would refuse it
        QCOMPARE(f.state.DiceSize, 4 * 1'048'576);
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.DicedCount, count);
        QCOMPARE(f.text("LblDicedFileNumber"), countLabel);
        QCOMPARE(f.text("LblDicedFileSize"), sizeLabel);

        f.ui.messages.clear();
        // Position 31 is 992 KB, or 1015808 bytes. This size fits the source, so the next plan can
        // take it: 3,000,271 bytes make three files.
        QVERIFY(f.choose(kKilobyteItem, 31));
        f.newFile(source);  // the next dice plan uses the size
        QCOMPARE(f.text("LblDicedFileSize"), QString("1015808"));
        QCOMPARE(f.state.DicedCount, 3);
    }

    // "Larger" in the group's box, after the three, and its row in the track bar's place.
    void largerItemTakesAPresetOrATypedSize_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("label");
        // This is the largest file FAT32 can hold. It is not a whole number of MB, so it cannot be
        // typed and exists only as a preset.
        QTest::newRow("FAT32") << "4 GB - 1 byte (FAT32)" << "" << "" << qint64(4'294'967'295)
                               << " Diced file size: 4 GB - 1 byte ( 4294967295 bytes )";
        QTest::newRow("DVD") << "4480 MB (DVD)" << "" << "" << 4480 * kMB
                             << " Diced file size: 4480 MB ( 4697620480 bytes )";
        QTest::newRow("50 MB, the first") << "50 MB" << "" << "" << 50 * kMB
                                          << " Diced file size: 50 MB ( 52428800 bytes )";
        QTest::newRow("40 MB typed") << "Other size" << "40" << "MB" << 40 * kMB
                                     << " Diced file size: 40 MB ( 41943040 bytes )";
        // 64 GB would be 65536 MB, one more than the largest size in MB, so 63 is the last whole
        // number of GB.
        QTest::newRow("63 GB typed, the most in GB") << "Other size" << "63" << "GB" << 63 * kGB
                                                     << " Diced file size: 63 GB ( 67645734912 bytes )";
        QTest::newRow("65535 MB typed, the most in MB") << "Other size" << "65535" << "MB" << 65'535 * kMB
                                                        << " Diced file size: 65535 MB ( 68718428160 bytes )";
        // A size that is not a whole number of GB is named in MB, so 1.5 GB reads as 1536 MB.
        QTest::newRow("1.5 GB typed") << "Other size" << "1.5" << "GB" << 1536 * kMB
                                      << " Diced file size: 1536 MB ( 1610612736 bytes )";
    }

    void largerItemTakesAPresetOrATypedSize() {
        QFETCH(QString, preset);
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(qint64, size);
        QFETCH(QString, label);
        SizeFixture f;
        LargerShown shown{};
        // Both start at values the checks below do not accept, so they must be filled in while the
        // dialog is open.
        int item = -1, groupItem = 0;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            ChooseLarger(d, preset, typed, unit);
            shown = LargerOf(d);
            item = d.ItemIndex();
            groupItem = d.GrpBytesItems->checkedId();
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        }));
        QCOMPARE(shown.label, label);
        // The number field is enabled only for "Other size", and the rows with a typed number are
        // the ones that use it.
        QCOMPARE(shown.fieldEnabled, !typed.isEmpty());
        QVERIFY(!shown.trackBarShown && shown.rowShown);
        QCOMPARE(item, kLargerItem);
        // checkedId() is -1 when no button of the group is checked, so choosing "Larger" has to
        // clear the other three.
        QCOMPARE(groupItem, -1);  // one item chosen of the four
        // A dialog result is an int and cannot hold a size such as 4294967295. The result is
        // therefore just a marker, and ChosenSize() gives the bytes.
        QCOMPARE(f.dialog->result(), kDiceSizeLarger);
        QCOMPARE(f.dialog->ChosenSize(), size);
        QCOMPARE(f.state.DiceSize, size);
    }

    // A size of "Larger" opens at its preset, or at "Other size" in whole GB or MB; a size of the
    // 63 gives the three items back their own.
    void reopensAtALargerSize_data() {
        QTest::addColumn<qint64>("diceSize");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("label");
        // At a preset the number field is not used and keeps the 40 MB typed in the earlier
        // showing.
        QTest::newRow("FAT32") << qint64(4'294'967'295) << kLargerItem << "4 GB - 1 byte (FAT32)" << 40 << "MB"
                               << " Diced file size: 4 GB - 1 byte ( 4294967295 bytes )";
        // The track bar ends at 31 MB, so 32 MB is the first whole MB that only "Larger" can show.
        QTest::newRow("32 MB, the smallest larger") << 32 * kMB << kLargerItem << "Other size" << 32 << "MB"
                                                    << " Diced file size: 32 MB ( 33554432 bytes )";
        // A whole number of GB opens in GB, so the field reads 3 and not 3072.
        QTest::newRow("3 GB") << 3 * kGB << kLargerItem << "Other size" << 3 << "GB"
                              << " Diced file size: 3 GB ( 3221225472 bytes )";
        // The size belongs to the Megabytes item, so the preset list returns to its first entry,
        // although the earlier showing left it at "Other size".
        QTest::newRow("31 MB, the largest of the 63") << 31 * kMB << kMegabyteItem << "50 MB" << 40 << "MB"
                                                      << " Diced file size: 31 MB ( 32505856 bytes )";
        QTest::newRow("the default") << qint64(1'400'832) << kDefaultItem << "50 MB" << 40 << "MB" << kDefaultLabel;
    }

    void reopensAtALargerSize() {
        QFETCH(qint64, diceSize);
        QFETCH(int, item);
        QFETCH(QString, preset);
        QFETCH(int, field);
        QFETCH(QString, unit);
        QFETCH(QString, label);
        SizeFixture f;
        // What an earlier showing left: another size typed under "Larger".
        QVERIFY(f.changeSize([](TFrmDiceSize& d) {
            ChooseLarger(d, "Other size", "40", "MB");
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        }));
        // The OK above stored 40 MB, so the size under test is set after that showing and before
        // the next.
        f.state.DiceSize = diceSize;
        LargerShown opened{};
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            opened = LargerOf(d);
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        }));
        QCOMPARE(f.opened.item, item);
        QCOMPARE(opened.preset, preset);
        QCOMPARE(opened.field, field);
        QCOMPARE(opened.unit, unit);
        QCOMPARE(opened.label, label);
        QCOMPARE(opened.rowShown, item == kLargerItem);
        // The track bar and the row of "Larger" share one place, so they never show together. At
        // the default neither does.
        QCOMPARE(opened.trackBarShown, item == kKilobyteItem || item == kMegabyteItem);
        QCOMPARE(f.state.DiceSize, diceSize);  // OK at once takes what it opened at
    }

    // What is typed is taken exactly, in the unit shown and with the locale's decimal separator,
    // or not at all: the label then gives the range, OK leaves the dialog open, and the field
    // keeps what was typed.
    void aTypedSizeIsTakenExactlyOrRefusedWithTheRange_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<qint64>("size");  // 0: refused
        QTest::newRow("40 MB") << "en_US" << "40" << "MB" << 40 * kMB;
        QTest::newRow("1.5 GB") << "en_US" << "1.5" << "GB" << 1536 * kMB;
        // The comma is the decimal separator in German, so the number is one and a half.
        QTest::newRow("1,5 GB in German") << "de_DE" << "1,5" << "GB" << 1536 * kMB;
        QTest::newRow("0,25 GB in French") << "fr_FR" << "0,25" << "GB" << 256 * kMB;
        // In English the comma groups thousands. Dropping it would read 15, so the text is refused
        // instead.
        QTest::newRow("1,5 GB in English: not 15 GB") << "en_US" << "1,5" << "GB" << qint64(0);
        QTest::newRow("1.5 GB in German: not 15 GB") << "de_DE" << "1.5" << "GB" << qint64(0);
        // The number is typed key by key. A field that merely blocked the second digit would be
        // left with a valid 6, a size the user never asked for.
        QTest::newRow("65 GB: not 6 GB") << "en_US" << "65" << "GB" << qint64(0);
        // 64 GB is 65536 MB, one above the 65535 MB that the label gives as the most.
        QTest::newRow("64 GB: one byte too many") << "en_US" << "64" << "GB" << qint64(0);
        QTest::newRow("70000 MB: not 7000 MB") << "en_US" << "70000" << "MB" << qint64(0);
        QTest::newRow("-5 GB: not 5 GB") << "en_US" << "-5" << "GB" << qint64(0);
        QTest::newRow("31 MB: not 32 MB") << "en_US" << "31" << "MB" << qint64(0);
        // 1.1 GB is 1126.4 MB; rounding it would give a size other than the one typed.
        QTest::newRow("1.1 GB: not a whole MB") << "en_US" << "1.1" << "GB" << qint64(0);
        QTest::newRow("not a number") << "en_US" << "lots" << "MB" << qint64(0);
        QTest::newRow("nothing") << "en_US" << "" << "MB" << qint64(0);
    }

    void aTypedSizeIsTakenExactlyOrRefusedWithTheRange() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(qint64, size);
        const QLocale before;
        // The locale is set before the fixture is built, so the dialog is created under it.
        QLocale::setDefault(QLocale(locale));
        // The guard puts the old locale back on every way out, including the early return for
        // refused rows and a failed check, which also returns.
        const auto restored = qScopeGuard([before] { QLocale::setDefault(before); });
        SizeFixture f;
        QString label, field;
        bool leftOpen = false;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            ChooseLarger(d, "Other size", "", unit);
            // ChooseLarger() returns before it sets the unit when no number is given, so the unit
            // is set here.
            d.CmbLargerUnit->setCurrentText(unit);
            d.TxtLargerSize->setFocus();
            d.TxtLargerSize->selectAll();
            // The field is emptied first, because the row that types nothing would otherwise be
            // left with the old number.
            QTest::keyClick(d.TxtLargerSize, Qt::Key_Delete);
            QTest::keyClicks(d.TxtLargerSize, typed);
            // The label is read before Enter, as it has to judge the number while it is being
            // typed.
            label = d.LblDiceSize->text();
            QTest::keyClick(d.TxtLargerSize, Qt::Key_Return);
            leftOpen = d.isVisible();
            field = d.TxtLargerSize->text();
            // A refused number leaves the dialog open, and the modal call returns only when it
            // closes, so Esc ends it.
            if (leftOpen) QTest::keyClick(&d, Qt::Key_Escape);
        }));
        QCOMPARE(field, typed);  // never rewritten
        if (size == 0) {
            QVERIFY(leftOpen);
            QCOMPARE(label, QString(" Type 32 MB to 65535 MB, in whole MB"));
            // The fixture starts at the default size, and a refused number must not replace it.
            QCOMPARE(f.state.DiceSize, qint64(1400832));
            return;
        }
        QVERIFY(!leftOpen);
        // Its numbers in the locale's digits ("1.536 MB ( 1.610.612.736 bytes )" in German).
        const QLocale here;
        QString name = QString::fromStdString(DiceSizeName(size));
        // DiceSizeName() puts its number before the first space. Only that part is rewritten, so
        // "1536 MB" becomes "1,536 MB" in English.
        const qsizetype digits = name.indexOf(' ');
        name.replace(0, digits, here.toString(name.left(digits).toLongLong()));
        QCOMPARE(label, " Diced file size: " + name + " ( " + here.toString(size) + " bytes )");
        QCOMPARE(f.state.DiceSize, size);
    }

    // Switching the unit writes the same size in the other unit; what the field cannot take is
    // left as typed.
    void switchingTheUnitConvertsTheNumber_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("converted");
        QTest::newRow("1536 MB") << "en_US" << "1536" << "MB" << "1.5";
        QTest::newRow("1536 MB in German") << "de_DE" << "1536" << "MB" << "1,5";
        QTest::newRow("2 GB") << "en_US" << "2" << "GB" << "2048";
        QTest::newRow("0.5 GB") << "en_US" << "0.5" << "GB" << "512";
        // 1000 / 1024 is exactly 0.9765625. The field must show every digit, since a rounded
        // number would not convert back to 1000.
        QTest::newRow("1000 MB") << "en_US" << "1000" << "MB" << "0.9765625";
        // 70000 MB is past the largest size, so both switches must leave the text alone.
        QTest::newRow("not a size") << "en_US" << "70000" << "MB" << "70000";
    }

    void switchingTheUnitConvertsTheNumber() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, from);
        QFETCH(QString, converted);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restored = qScopeGuard([before] { QLocale::setDefault(before); });
        SizeFixture f;
        QString switched, back;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            ChooseLarger(d, "Other size", typed, from);
            d.CmbLargerUnit->setCurrentText(from == "MB" ? "GB" : "MB");
            switched = d.TxtLargerSize->text();
            // Switching back must return the very text that was typed, so the conversion loses
            // nothing on the round trip.
            d.CmbLargerUnit->setCurrentText(from);
            back = d.TxtLargerSize->text();
            QTest::keyClick(&d, Qt::Key_Escape);
        }));
        QCOMPARE(switched, converted);
        QCOMPARE(back, typed);
    }

    void cancelAfterALargerChoiceKeepsTheSize() {
        SizeFixture f;
        // The starting size is itself a "Larger" one, so the kept value cannot be confused with
        // the default or with one of the track bar's sizes.
        f.state.DiceSize = 4480 * kMB;
        QVERIFY(f.changeSize([](TFrmDiceSize& d) {
            ChooseLarger(d, "Other size", "9", "GB");
            QTest::keyClick(&d, Qt::Key_Escape);
        }));
        QCOMPARE(f.dialog->result(), kDiceSizeCancelled);
        QCOMPARE(f.state.DiceSize, 4480 * kMB);
    }

    // Enter in the field takes the number typed, as OK does.
    void enterInTheFieldTakesTheTypedSize() {
        SizeFixture f;
        QVERIFY(f.changeSize([](TFrmDiceSize& d) {
            ChooseLarger(d, "Other size", "123", "MB");
            QTest::keyClick(d.TxtLargerSize, Qt::Key_Return);
        }));
        QCOMPARE(f.state.DiceSize, 123 * kMB);
    }

    // A source of 2 GiB or more makes a large set, and the plan says so; a size far too small is
    // refused with the smallest that fits.
    void theDicePlanOfALargeSource_data() {
        QTest::addColumn<qint64>("source");
        QTest::addColumn<bool>("largeSet");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("smallest");
        // The limit is tested on the source alone: with its header this one already passes 2 GiB,
        // yet it still makes a plain set. At 100 MB its 2,147,483,918 bytes need 21 files.
        QTest::newRow("2 GiB - 1: the largest plain set") << qint64(2'147'483'647) << false << "21" << "21 MB";
        QTest::newRow("2 GiB: the smallest large set") << qint64(2'147'483'648) << true << "21" << "21 MB";
        // The smallest size comes from the limit of 99 files: 6,000,000,271 / 99 is about 57.8 MB,
        // so 58 MB. That it equals the count at 100 MB is chance.
        QTest::newRow("6 GB") << qint64(6'000'000'000) << true << "58" << "58 MB";
    }

    void theDicePlanOfALargeSource() {
        QFETCH(qint64, source);
        QFETCH(bool, largeSet);
        QFETCH(QString, count);
        QFETCH(QString, smallest);
        SizeFixture f;
        TempFolder folder;
        const std::string path = folder.file("film.mkv");
        // resize_file() works on an existing file, so an empty one is created first.
        WriteFileBytes(path, {});
        std::filesystem::resize_file(path, static_cast<uintmax_t>(source));  // sparse: no room taken
        // The size is chosen before there is a plan, so it is just kept and newFile() below plans
        // with it. At the default 1.4 MB these sources would need far more than 99 files.
        QVERIFY(f.changeSize([](TFrmDiceSize& d) {
            ChooseLarger(d, "100 MB");
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        }));
        f.newFile(path);
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(CommandState(f.window()), std::string("dice"));
        QCOMPARE(f.text("LblDicedFileSize"), QString("104857600"));
        QCOMPARE(f.text("LblDicedFileNumber"), count);
        auto* line = f.find<QLabel>("LblLargeSet");
        // Visibility is asked relative to the panel, so it tells whether the line itself is
        // hidden. Its text is the same in both cases.
        QCOMPARE(line->isVisibleTo(f.window().PnlFileInfo), largeSet);
        QCOMPARE(line->text(), QString("Large set: Quarvel 2 or later restores it"));

        // At 32 KB even the smallest of these sources needs over 65,000 files, so each row is
        // refused.
        QVERIFY(f.choose(kKilobyteItem, 1));
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(QString::fromStdString(f.ui.messages.front().text),
                 "Number of diced files is greater than 99.\r\nTry increasing the diced filesize.\r\n"
                 "The smallest diced file size that fits is " + smallest + ".");
        // The refused size must not stay behind: the plan keeps its 100 MB.
        QCOMPARE(f.state.DiceSize, 100 * kMB);
    }

    // "Into N pieces" cuts the source on show into exactly N diced files at the smallest size that
    // does, mending a plan with too many files or a file too small for its size; it reopens at N.
    // A number no size makes is not taken: the label says so and OK leaves the dialog open.
    void intoNPiecesMakesExactlyNDicedFiles_data() {
        QTest::addColumn<qint64>("source");
        QTest::addColumn<qint64>("planSize");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("reopenedItem");
        QTest::newRow("10,000,000 bytes into 2") << qint64(10'000'000) << qint64(20 * 32768) << 2 << true << kPiecesItem;
        QTest::newRow("10,000,000 bytes into 99") << qint64(10'000'000) << qint64(20 * 32768) << 99 << true
                                                  << kPiecesItem;
        // At the default size this source would need 4284 files, so the number of pieces has to
        // mend a plan that is past the limit.
        QTest::newRow("6 GB, past 99 at the default, into 7") << qint64(6'000'000'000) << qint64(1'400'832) << 7 << true
                                                              << kPiecesItem;
        // With the header, 100,271 bytes fill three files of 32 KB and part of a fourth. As 32 KB
        // is also a Kilobytes size, the dialog reopens at that item and not at the pieces.
        QTest::newRow("100,000 bytes, too small at the default, into 4: 32 KB")
            << qint64(100'000) << qint64(1'400'832) << 4 << true << kKilobyteItem;
        // Five pieces would need files of about 25,000 bytes or less, below the smallest size of
        // 32 KB, which already gives four.
        QTest::newRow("100,000 bytes into 5: no size makes 5") << qint64(100'000) << qint64(1'400'832) << 5 << false
                                                                << -1;
    }

    void intoNPiecesMakesExactlyNDicedFiles() {
        QFETCH(qint64, source);
        QFETCH(qint64, planSize);
        QFETCH(int, pieces);
        QFETCH(bool, taken);
        QFETCH(int, reopenedItem);
        SizeFixture f;
        f.state.DiceSize = planSize;
        f.sizeByPath[f.source] = source;
        // planDice() is not used, as it insists on the dice state, while two of the sources do not
        // suit their starting size.
        f.newFile(f.source);
        const PlanShown before = PlanOf(f);
        // The expected size comes from the same function for all rows, but the count is checked
        // against the row's own number further down.
        const std::optional<int64_t> size = DiceSizeForPieces(source, pieces);
        QCOMPARE(size.has_value(), taken);
        QString label;
        bool leftOpen = false;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            ChoosePieces(d, pieces);
            label = d.LblDiceSize->text();
            QTest::keyClick(d.SpnPieces, Qt::Key_Return);
            leftOpen = d.isVisible();
            // A refused number keeps the dialog open, so Esc has to close it before the modal call
            // can return.
            if (leftOpen) QTest::keyClick(&d, Qt::Key_Escape);
        }));
        QCOMPARE(leftOpen, !taken);
        if (!taken) {
            QCOMPARE(label, " No diced file size cuts this file into " + QString::number(pieces) + " pieces");
            // Neither the refused number nor the Esc after it may touch the plan, whatever state
            // it was in.
            QVERIFY(PlanOf(f) == before);
            return;
        }
        QCOMPARE(label, " Diced file size: " + QString::fromStdString(DiceSizeName(*size)) + " ( " +
                            QString::number(*size) + " bytes )");
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.DiceSize, *size);
        QCOMPARE(f.state.DicedCount, pieces);
        QCOMPARE(f.text("LblDicedFileNumber"), QString::number(pieces));
        QCOMPARE(f.window().ProgressBar1->maximum(), pieces);
        QCOMPARE(CommandState(f.window()), std::string("dice"));

        int reopenedPieces = 0;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            // The spin box must show the number of pieces even when the dialog reopens at another
            // item, as in the 32 KB row.
            reopenedPieces = d.SpnPieces->value();
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        }));
        QCOMPARE(f.opened.item, reopenedItem);
        QCOMPARE(reopenedPieces, pieces);
        QCOMPARE(f.state.DiceSize, *size);  // OK at once keeps it
    }

    // "Into N pieces" counts pieces of the dice plan on show: without one it cannot be chosen, and
    // the arrow keys pass it by; with one they reach it after "Larger".
    void intoNPiecesNeedsADicePlanOnShow_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing planned yet") << "idle" << false;
        QTest::newRow("dice plan cancelled") << "cancelled" << false;
        QTest::newRow("dice plan") << "dice" << true;
    }

    void intoNPiecesNeedsADicePlanOnShow() {
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        SizeFixture f;
        if (shown != "idle") f.planDice(10'000'000);
        if (shown == "cancelled") f.window().BtnCancelClick();
        // Both start at the opposite of what is expected, so a value that was never read fails the
        // row.
        bool itemEnabled = !enabled, spinEnabled = !enabled;
        QList<int> walked;
        QVERIFY(f.changeSize([&](TFrmDiceSize& d) {
            itemEnabled = d.GrpBytesPieces->isEnabled();
            spinEnabled = d.SpnPieces->isEnabled();
            d.GrpBytesLarger->click();
            d.GrpBytesLarger->setFocus();
            // With a plan the walk from "Larger" goes to the pieces, stays there at the end, and
            // comes back. Without one "Larger" is the end, so Up already leads to Megabytes.
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
                QTest::keyClick(d.focusWidget(), key);
                walked << d.ItemIndex();
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        }));
        QCOMPARE(itemEnabled, enabled);
        QCOMPARE(spinEnabled, enabled);
        QCOMPARE(walked, enabled ? QList<int>({kPiecesItem, kPiecesItem, kLargerItem})
                                 : QList<int>({kLargerItem, kLargerItem, kMegabyteItem}));
    }

    void aLargerSizeRecountsTheDicePlanOnShow() {
        SizeFixture f;
        f.state.DiceSize = 100 * kMB;
        // At 100 MB this plan has 58 files, so the two expected below can only come from a
        // recount.
        f.planDice(6'000'000'000);
        QVERIFY(f.changeSize([](TFrmDiceSize& d) {
            ChooseLarger(d, "4 GB - 1 byte (FAT32)");
            QTest::mouseClick(d.BtnOk, Qt::LeftButton);
        }));
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f.state.DicedCount, 2);
        // One full file of 4294967295 bytes leaves 1,705,032,976 of the source and its header. The
        // count and this remainder must be worked out in 64 bits.
        QCOMPARE(f.state.LastDicedSize, 6'000'000'271 - 4'294'967'295);
        QCOMPARE(f.text("LblDicedFileSize"), QString("4294967295"));
        QCOMPARE(f.text("LblDicedFileNumber"), QString("2"));
        QCOMPARE(f.window().ProgressBar1->maximum(), 2);
    }
};

// The macro supplies main() with a QApplication, which the widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(DiceSizeDialogTest)
#include "dialogs_dice_size_test.moc"
