// The Qt side of the dialogue: real message boxes, input boxes, file dialogs and the help
// viewer, answered from a timer as a user would.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QPointer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/caption_width.h"
#include "app/help_viewer.h"
#include "app/last_folder.h"
#include "app/qt_dialogue.h"
#include "format/diced_set.h"
#include "modal_answer.h"
#include "protect/password.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

// The base message that messageBoxes copies before it sets icon, buttons and default answer for
// its row. Its text holds a carriage return and line feed on purpose: the box must show "line
// one\nline two", so the pair has to be one line feed by the time the text is on screen.
const Message kTwoLines{"line one\r\nline two", "A caption", MessageIcon::Information, MessageButtons::Ok,
                        MessageAnswer::Ok, {}};

// Shows the message as a job would: a note when it has OK only, else a question.
MessageAnswer Shown(QtDialogue& ui, const Message& message) {
    // showNote is called for its box alone, so the Ok returned here is the helper's own. For the
    // OK rows the real checks are the ones made while the box is up: icon, buttons, text, title
    // and parent.
    if (message.buttons == MessageButtons::Ok) {
        ui.showNote(message);
        return MessageAnswer::Ok;
    }
    // The bool is turned back into Yes or No so that question rows and OK rows can share one
    // answer column.
    return ui.confirmOverwrite(message) ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace

// Opening a modal box blocks the caller, so these tests register a WhenShown callback or start a
// timer first and only then make the call that opens it. The callback runs in the box's own event
// loop, copies what it sees into locals of the test and closes the box; the remaining checks
// follow when the call returns. A QCOMPARE that fails inside a callback leaves only the callback,
// and WhenShown then rejects the dialog so that the test can go on. The contents viewer is not
// modal and is inspected directly.
class QtDialogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("Quarvel"); }

    // The enums travel as int, which Qt Test can store in a column and print on a mismatch without
    // further declarations. messageBoxes casts them back.
    void messageBoxes_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("qtIcon");
        const int info = int(MessageIcon::Information), question = int(MessageIcon::Question);
        const int ok = int(MessageButtons::Ok), yesNo = int(MessageButtons::YesNo);
        const int aOk = int(MessageAnswer::Ok), aYes = int(MessageAnswer::Yes), aNo = int(MessageAnswer::No);
        QTest::newRow("information, OK") << info << ok << aOk << int(Qt::Key_Return) << aOk << int(QMessageBox::Information);
        QTest::newRow("error") << int(MessageIcon::Error) << ok << aOk << int(Qt::Key_Return) << aOk << int(QMessageBox::Critical);
        // Esc on a box with OK only must close it too, since its single button also serves as the
        // escape button.
        QTest::newRow("warning") << int(MessageIcon::Warning) << ok << aOk << int(Qt::Key_Escape) << aOk << int(QMessageBox::Warning);
        QTest::newRow("Yes by default") << question << yesNo << aYes << int(Qt::Key_Return) << aYes << int(QMessageBox::Question);
        QTest::newRow("No by default") << question << yesNo << aNo << int(Qt::Key_Return) << aNo << int(QMessageBox::Question);
        // The default is Yes here while the expected answer is No, so the row tells Esc apart from
        // a key that merely presses the default button.
        QTest::newRow("Esc says No") << question << yesNo << aYes << int(Qt::Key_Escape) << aNo << int(QMessageBox::Question);
    }

    void messageBoxes() {
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, defaultAnswer);
        QFETCH(int, key);
        QFETCH(int, answer);
        QFETCH(int, qtIcon);
        QWidget owner;
        owner.show();
        QtDialogue ui(&owner);
        // The box may be gone once Shown returns, so text, title and parent are copied while it is
        // up. Afterwards this pointer is only tested for null, to prove that a box appeared, and
        // must not be dereferenced.
        QMessageBox* seen = nullptr;
        QString text, title;
        QWidget* parent = nullptr;
        WhenShown("MessageBox", [&](QWidget* modal) {
            seen = qobject_cast<QMessageBox*>(modal);
            text = seen->text();
            title = seen->windowTitle();
            parent = seen->parentWidget();
            QCOMPARE(int(seen->icon()), qtIcon);
            QCOMPARE(seen->standardButtons(), MessageButtons(buttons) == MessageButtons::YesNo
                                                  ? QMessageBox::Yes | QMessageBox::No
                                                  : QMessageBox::StandardButtons(QMessageBox::Ok));
            // The key goes to the box itself and not to one of its buttons, so Return is resolved
            // through the default button and Esc through the escape button, which is what the rows
            // vary.
            QTest::keyClick(seen, Qt::Key(key));
        });
        Message message = kTwoLines;
        message.icon = MessageIcon(icon);
        message.buttons = MessageButtons(buttons);
        message.defaultAnswer = MessageAnswer(defaultAnswer);
        // This call returns only after the callback has closed the box, so the captured values are
        // ready for the checks below.
        QCOMPARE(int(Shown(ui, message)), answer);
        QVERIFY(seen);
        QCOMPARE(text, QString("line one\nline two"));
        QCOMPARE(title, QString("A caption"));
        QCOMPARE(parent, &owner);
    }

    // A message from inside a modal dialog belongs to that dialog, not to the main window.
    void aMessageBelongsToTheModalDialogOnTop() {
        QWidget owner;
        owner.show();
        QtDialogue ui(&owner);
        QDialog dialog(&owner);
        dialog.setObjectName("SomeDialog");
        QWidget* parent = nullptr;
        // Two event loops are nested here. The outer callback runs inside dialog.exec(); it must
        // register the inner one before showNote, because showNote blocks until its box is
        // answered. Only then is dialog.accept() reached, so the dialog is still open and on top
        // while the note looks for its parent.
        WhenShown("SomeDialog", [&](QWidget*) {
            WhenShown("MessageBox", [&](QWidget* box) {
                parent = box->parentWidget();
                QTest::keyClick(box, Qt::Key_Return);
            });
            ui.showNote(kTwoLines);
            dialog.accept();
        });
        dialog.exec();
        QCOMPARE(parent, &dialog);
    }

    void inputBoxes_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("result");
        QTest::newRow("hidden, OK") << true << true << "typed ü";
        QTest::newRow("plain, OK") << false << true << "typed ü";
        // The callback types its text before it rejects the box, so getting "default" back shows
        // that a cancelled box drops what was typed.
        QTest::newRow("cancel gives the default") << true << false << "default";
    }

    // Enter takes the text, in the text box and even with the focus on Cancel.
    void enterInTheInputBoxTakesTheText_data() {
        QTest::addColumn<bool>("onCancel");
        QTest::newRow("in the text box") << false;
        QTest::newRow("on Cancel") << true;
    }

    void enterInTheInputBoxTakesTheText() {
        QFETCH(bool, onCancel);
        QWidget owner;
        owner.show();
        QtDialogue ui(&owner);
        WhenShown("InputBox", [&](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            edit->setText("typed");
            QWidget* focus = edit;
            // Qt by itself lets Return press a focused button of a dialog's button box, which here
            // would cancel. Getting "typed" back proves that the input box overrides this.
            if (onCancel) focus = modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
        });
        QCOMPARE(ui.askNewPassword(TextPrompt{"Change Password", "Enter a Password:", "default", InputEcho::Normal}), std::string("typed"));
    }

    // Message and input boxes are wide enough for the window manager to show their whole caption
    // in the program's font, however short their text.
    void boxesAreAsWideAsTheirCaption_data() {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Change Password") << true << "Change Password";
        QTest::newRow("Enter Password") << true << "Enter Password";
        QTest::newRow("Can't copy diced files.") << false << "Can't copy diced files.";
        QTest::newRow("Wrong File Format") << false << "Wrong File Format";
    }

    void boxesAreAsWideAsTheirCaption() {
        QFETCH(bool, input);
        QFETCH(QString, caption);
        QWidget owner;
        owner.show();
        QtDialogue ui(&owner);
        int width = 0;
        WhenShown(input ? "InputBox" : "MessageBox", [&](QWidget* box) {
            // The width has to be read before accept(), while the box is laid out and on screen.
            width = box->width();
            qobject_cast<QDialog*>(box)->accept();
        });
        if (input)
            ui.askRestorePassword(TextPrompt{caption.toStdString(), "Password:", "", InputEcho::Hidden});
        else
            ui.showNote(Note("Not a Quarvel File.", caption.toStdString()));
        // CaptionWidth itself is checked first, against the caption's width in bold plus 100
        // pixels for the rest of the title bar. Without this bound, a CaptionWidth that returned
        // too little would let the next check pass for a box that is too narrow.
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY(CaptionWidth(caption) >= QFontMetrics(bold).horizontalAdvance(caption) + 100);
        QVERIFY2(width >= CaptionWidth(caption), qPrintable(QString("%1 px of %2").arg(width).arg(CaptionWidth(caption))));
    }

    void inputBoxes() {
        QFETCH(bool, hidden);
        QFETCH(bool, accept);
        QFETCH(QString, result);
        QWidget owner;
        owner.show();
        QtDialogue ui(&owner);
        WhenShown("InputBox", [&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QCOMPARE(box->windowTitle(), QString("Enter Password"));
            QCOMPARE(box->labelText(), QString("Password:"));
            QCOMPARE(box->textValue(), QString("default"));
            QCOMPARE(box->textEchoMode(), hidden ? QLineEdit::Password : QLineEdit::Normal);
            QCOMPARE(box->parentWidget(), &owner);
            auto* edit = box->findChild<QLineEdit*>();
            // The box opens with "default" in it. Clearing it first makes the result independent
            // of where the cursor stands or what is selected, as insert() would otherwise add to
            // the old text.
            edit->clear();
            edit->insert("typed ü");  // as typed: key clicks carry only ASCII
            if (accept)
                box->accept();
            else
                box->reject();
        });
        const std::string typed =
            ui.askRestorePassword(TextPrompt{"Enter Password", "Password:", "default", hidden ? InputEcho::Hidden : InputEcho::Normal});
        QCOMPARE(QString::fromStdString(typed), result);
    }

    // The Dice question in a real box: No dices nothing, Yes dices and the closing box follows.
    void diceQuestionInARealBox() {
        TempFolder folder;
        const std::string source = folder.file("data.bin");
        // 70000 bytes at a dice size of 32768 need three diced files, since two hold at most
        // 65536. That is why the test looks for number 3 after the Yes, and for number 1 to show
        // that the No wrote nothing.
        WriteFileBytes(source, RandomBytes(70000));
        JobState state;
        state.DiceSize = 32768;
        state.CurrentPassword = "secret";
        QtDialogue ui;
        TFrmMain window(state, ui);
        // The window takes the dialogue in its constructor, so the dialogue has to exist first and
        // gets its owner afterwards.
        ui.setOwner(&window);
        window.show();
        window.ShowDicePlan(QString::fromStdString(source));
        window.ChkPassword->setChecked(true);

        QString question;
        WhenShown("MessageBox", [&](QWidget* box) {
            question = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        });
        window.MnuDiceClick();
        QCOMPARE(question, QString("Diced files will contain the Password:\nsecret\nProceed?"));
        QVERIFY(!std::filesystem::exists(MakeDicedName(source, 1)));

        QStringList boxes;
        // This is a std::function and not an auto lambda because it names itself, to register
        // again for the second box. It refers to locals of the test, so it must outlive both
        // boxes.
        std::function<void(QWidget*)> answer = [&](QWidget* box) {
            boxes << qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->setFocus();
            // Registered before the click, as the job goes on to its closing box without coming
            // back to the test. The new timer cannot fire until an event loop runs again, and by
            // then the click has closed the first box, so that one is not answered twice. The size
            // check keeps the second call from leaving a timer behind that would answer some later
            // box.
            if (boxes.size() == 1) WhenShown("MessageBox", answer);  // the closing box comes next
            // Yes to the question starts the job; No to the closing box keeps the target folder
            // from being opened.
            qobject_cast<QMessageBox*>(box)->button(boxes.size() == 1 ? QMessageBox::Yes : QMessageBox::No)->click();
        };
        WhenShown("MessageBox", answer);
        window.MnuDiceClick();
        QCOMPARE(boxes, QStringList({"Diced files will contain the Password:\nsecret\nProceed?",
                                     "Done!\nOpen Target Folder?"}));
        QVERIFY(std::filesystem::exists(MakeDicedName(source, 3)));
        QCOMPARE(window.ProgressBar1->value(), 0);
    }

    // The password typed into the real input box reaches the core as single-byte text.
    void restorePasswordThroughARealInputBox() {
        // The set is made with PasswordFromText of the same text that is later typed, and it has a
        // letter outside ASCII. The bytes can match at the end only if the text from the input box
        // goes through an equal conversion.
        const std::string typed = "sëcret";
        DicedSetOnDisk set("photo.jpg", 70000, 32768, *PasswordFromText(typed));
        // With the source gone, the bytes compared at the end can only come from the restore.
        std::filesystem::remove(set.source);
        JobState state;
        QtDialogue ui;
        TFrmMain window(state, ui);
        ui.setOwner(&window);
        window.show();
        state.DicedBase = set.source;
        window.ShowRestorePlan(QString::fromStdString(set.folder.path().string()));
        QCOMPARE(window.MnuRestore->isEnabled(), true);

        WhenShown("InputBox", [&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QCOMPARE(box->textEchoMode(), QLineEdit::Password);
            box->findChild<QLineEdit*>()->insert(QString::fromStdString(typed));
            // The answer to the closing box is registered before the input box is accepted,
            // because MnuRestoreClick runs on from one to the other without returning here.
            WhenShown("MessageBox", [](QWidget* done) {
                qobject_cast<QMessageBox*>(done)->button(QMessageBox::No)->click();
            });
            box->accept();
        });
        window.MnuRestoreClick();
        QVERIFY(ReadFileBytes(set.source) == set.bytes);
    }

    void fileDialogShowsDicedFilesInAnyCase() {
        TempFolder folder;
        // One name with the extension in lower case, one in upper case, and one that the filter
        // must leave out.
        for (const char* name : {"a.bin-01.qvl", "b.bin-01.QVL", "c.txt"}) WriteFileBytes(folder.file(name), {1});
        const QString dir = QString::fromStdString(folder.path().string());
        QtDialogue ui;
        QStringList listed;
        WhenShown("OpenDialog1", [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QCOMPARE(dialog->windowTitle(), QString("Select any Diced File to Restore"));
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(dialog->nameFilters(), QStringList{"Diced files (*.qvl)"});
            QVERIFY(dialog->isSizeGripEnabled());
            auto* model = dialog->findChild<QFileSystemModel*>();
            // The spy is connected before setDirectory, so a folder that loads quickly cannot have
            // its signal missed.
            QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
            dialog->setDirectory(dir);
            // The dialog may still be loading the folder it started in.
            QTRY_VERIFY_WITH_TIMEOUT(std::any_of(loaded.cbegin(), loaded.cend(),
                                                 [&](const QList<QVariant>& signal) { return signal[0].toString() == dir; }),
                                     5000);
            const QModelIndex root = model->index(dir);
            for (int row = 0; row < model->rowCount(root); ++row) {
                const QModelIndex index = model->index(row, 0, root);
                // The model may keep a row for a file that the name filter excludes and merely
                // disable it, so the enabled flag decides what counts as listed, not the row.
                if (model->flags(index) & Qt::ItemIsEnabled) listed << model->fileName(index);
            }
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText("b.bin-01.QVL");  // typed
            // QFileDialog makes accept() protected while QDialog has it public, hence the cast.
            // The call is virtual, so the file dialog's own accept() still runs and checks the
            // name.
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::string chosen = ui.chooseFile("Select any Diced File to Restore", "Diced files (*.qvl)");
        listed.sort();
        QCOMPARE(listed, QStringList({"a.bin-01.qvl", "b.bin-01.QVL"}));
        QCOMPARE(QString::fromStdString(chosen), QString::fromStdString(folder.file("b.bin-01.QVL")));
    }

    void folderBrowserGivesTheFolder() {
        TempFolder folder;
        std::filesystem::create_directory(folder.path() / "sub");
        const QString sub = QString::fromStdString((folder.path() / "sub").string());
        RememberFolder(QString::fromStdString(folder.path().string()));  // the browser starts there
        QtDialogue ui;
        QWidget* seen = nullptr;
        int ticks = 0;
        auto* timer = new QTimer(this);
        // The folder is typed, as a user may: the dialog's folder model fills in the background,
        // so a selection made through it can lag on a busy machine. A dialog that never takes
        // the choice is cancelled after a few seconds, so the test fails instead of hanging.
        connect(timer, &QTimer::timeout, [&, timer] {
            // WhenShown acts once and then stops, but here the choice must be polled until the
            // dialog has taken it, so the test runs its own repeating timer.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // The checks and the typing happen on the first tick that finds the dialog. seen is
            // set before the checks, so if one fails the later ticks skip this block, the folder
            // is never typed, and the tick limit below ends the dialog.
            if (seen == nullptr) {
                seen = dialog;
                QCOMPARE(dialog->windowTitle(), QString("Select target folder:"));
                QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
                QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
                QCOMPARE(dialog->directory().absolutePath(), QString::fromStdString(folder.path().string()));
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(sub);
            }
            // value(0) gives an empty string when nothing is selected yet, where indexing an empty
            // list would be an error.
            if (dialog->selectedFiles().value(0) == sub) {
                timer->stop();
                static_cast<QDialog*>(dialog)->accept();
            } else if (++ticks > 1000) {
                timer->stop();
                static_cast<QDialog*>(dialog)->reject();
            }
        });
        timer->start(10);
        const std::string chosen = ui.chooseFolder("Select target folder:");
        QVERIFY(seen);
        QCOMPARE(QString::fromStdString(chosen), sub);
    }

    // The dialogs start in the folder used last, kept in the settings across runs (here a
    // temporary settings folder), else in the home folder; also when the kept folder is gone.
    void dialogsStartInTheFolderUsedLast() {
        TempFolder settings;
        // QSettings::setPath affects only QSettings objects made after it, so it comes before the
        // first dialogue of this test. For the native format it works on Unix systems, but has no
        // effect on Windows and macOS.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.path().string()));
        TempFolder folder;
        WriteFileBytes(folder.file("a.bin"), {1});
        const QString dir = QString::fromStdString(folder.path().string());
        QStringList started;
        // Notes the folder the dialog started in, then moves to dir and accepts a file there. The
        // bare name "a.bin" is resolved against that folder, which gives dir + "/a.bin".
        const auto pickFile = [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            started << dialog->directory().absolutePath();
            dialog->setDirectory(dir);
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText("a.bin");
            static_cast<QDialog*>(dialog)->accept();
        };
        // Notes the starting folder and cancels, so this step chooses no folder of its own for the
        // next dialog to start in.
        const auto look = [&](QWidget* modal) {
            started << qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
            qobject_cast<QDialog*>(modal)->reject();
        };
        {
            // The inner scope destroys the first dialogue before the next is made, so the folder
            // cannot be carried over inside the object.
            QtDialogue firstRun;
            WhenShown("OpenDialog1", pickFile);
            QCOMPARE(QString::fromStdString(firstRun.chooseFile("Select File to Dice", "")), dir + "/a.bin");
        }
        QtDialogue nextRun;
        WhenShown("OpenDialog1", look);
        nextRun.chooseFile("Select any Diced File to Restore", "Diced files (*.qvl)");
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, [&, timer] {
            if (auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                look(browser);
            }
        });
        timer->start(10);
        nextRun.chooseFolder("Select target folder:");
        // The kept folder is deleted while the settings still name it, which sets up the fall back
        // to the home folder.
        std::filesystem::remove_all(folder.path());
        WhenShown("OpenDialog1", look);
        nextRun.chooseFile("Select File to Dice", "");
        // In order: nothing kept yet, so home; then dir for the file dialog and again for the
        // folder browser, after the first pick; then home once more, as dir no longer exists.
        QCOMPARE(started, QStringList({QDir::homePath(), dir, dir, QDir::homePath()}));
        QVERIFY(std::filesystem::exists(settings.path() / "quarvel" / "quarvel.conf"));
    }

    void busyCursorComesAndGoes() {
        {
            QtDialogue ui;
            ui.setBusy(true);
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            ui.setBusy(false);
            QVERIFY(!QApplication::overrideCursor());
            ui.setBusy(false);  // one too many does no harm
            // Left busy on purpose: the check after the scope shows that destroying the dialogue
            // takes the wait cursor away. Override cursors are a stack shared by the whole
            // application, so one left behind would stay for the later tests.
            ui.setBusy(true);
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void helpViewerShowsTheHelpFile() {
        SetApplicationHelpFile(QUARVEL_HELP_SOURCE);
        QWidget owner;
        owner.show();
        QtDialogue ui(&owner);
        // This returns with the viewer still open, so no callback is needed and the viewer is
        // looked up as a child of the owner.
        ui.showHelpContents();
        auto* viewer = owner.findChild<QDialog*>("HelpViewer");
        QVERIFY(viewer && viewer->isVisible());
        auto* text = viewer->findChild<QTextBrowser*>("HelpText");
        QVERIFY(text->toPlainText().contains("Dicing a file"));
        ShowHelpTopic(&owner, kHelpDiceSize);
        // Asking for a topic while the viewer is open must reuse it: there is still one viewer,
        // and its text has moved to the anchor of the dice size topic.
        QCOMPARE(owner.findChildren<QDialog*>("HelpViewer").size(), 1);
        QCOMPARE(text->source().fragment(), QString("260"));
        for (const char* topic : {"10", "260", "270"})
            QVERIFY2(text->toHtml().contains(QString("name=\"%1\"").arg(topic)), topic);
        viewer->close();
    }

    void aMissingHelpFileIsReportedByTheViewer() {
        SetApplicationHelpFile("/nowhere/Quarvel.hlp");
        QWidget owner;
        owner.show();
        QtDialogue ui(&owner);
        QString said;
        // Unlike the viewer, this report is a modal box that blocks showHelpContents, so its
        // answer must be registered first.
        WhenShown("HelpMissing", [&](QWidget* box) {
            said = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->accept();
        });
        ui.showHelpContents();
        QVERIFY(said.contains("/nowhere/Quarvel.hlp"));
        // The failed request must not leave a viewer behind, not even a hidden one, since
        // findChild finds hidden children too.
        QVERIFY(!owner.findChild<QDialog*>("HelpViewer"));
    }
};

// QTEST_MAIN supplies main() with the QApplication that the widgets need. The moc include after it
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(QtDialogueTest)
#include "qt_dialogue_test.moc"
