/*
 * Puts the program's messages, questions and path requests on screen as modal Qt dialogs and
 * returns the answers as plain values. The header's yes/no questions pass through showMessage and
 * its password questions through askText. Both choosers share the remembered folder, which changes
 * only after a choice. The wait cursor is counted in busyDepth_.
 */
#include "app/qt_dialogue.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "app/caption_width.h"
#include "app/core_text.h"
#include "app/shown_focus.h"
#include "app/help_viewer.h"
#include "app/last_folder.h"
#include "common/secret_bytes.h"

namespace quarvel {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Information: break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButton ButtonOf(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Yes: return QMessageBox::Yes;
        case MessageAnswer::No: return QMessageBox::No;
        case MessageAnswer::Ok: break;
    }
    return QMessageBox::Ok;
}

// Any code other than Yes or No becomes Ok, which askYesNo counts as a refusal because it accepts
// Yes alone.
MessageAnswer AnswerOf(int button) {
    if (button == QMessageBox::Yes) return MessageAnswer::Yes;
    if (button == QMessageBox::No) return MessageAnswer::No;
    return MessageAnswer::Ok;
}

// Paths leave the dialogs with the platform's own separators, as the core expects them.
std::string NativePath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// A hidden entry (a password) is taken out of the box, which is emptied, and this side's copies of
// it are wiped: the string returned is the one left to hold it.
std::string TakeHiddenText(QInputDialog& box) {
    QString text = box.textValue();
    box.setTextValue(QString());  // text is now the only owner of its characters
    QByteArray utf8 = text.toUtf8();
    std::string taken(utf8.constData(), static_cast<size_t>(utf8.size()));
    WipeSecret(utf8.data(), static_cast<size_t>(utf8.size()));
    // The non-const data() detaches a shared QString, so with the box still holding the text this
    // would clear a fresh copy. A QChar is two bytes: 8 of them make 16 bytes to wipe.
    WipeSecret(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    return taken;
}

}  // namespace

// Override cursors belong to the whole application, so one left pushed here would outlast this
// object.
QtDialogue::~QtDialogue() {
    while (busyDepth_ > 0) setBusy(false);
}

// Looked up anew for each dialog. owner_ turns null by itself when the window is destroyed, and
// the dialog then has no parent.
QWidget* QtDialogue::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return owner_;
}

MessageAnswer QtDialogue::showMessage(const Message& message) {
    QString text = CoreText(message);
    text.replace("\r\n", "\n");
    const bool yesNo = message.buttons == MessageButtons::YesNo;
    QMessageBox box(IconOf(message.icon), CoreText(message.caption), text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner());
    box.setObjectName("MessageBox");
    box.setDefaultButton(ButtonOf(message.defaultAnswer));
    // Escape and closing the box count as No, so a question is agreed to only by choosing Yes.
    if (yesNo) box.setEscapeButton(QMessageBox::No);
    FitCaption(box);
    ShowFocusOnOpening(&box);
    return AnswerOf(box.exec());
}

void QtDialogue::showNote(const Message& note) { showMessage(note); }

std::string QtDialogue::askText(const TextPrompt& prompt) {
    QInputDialog box(owner());
    box.setObjectName("InputBox");
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(CoreText(prompt.caption));
    box.setLabelText(CoreText(prompt.prompt));
    box.setTextValue(Text(prompt.defaultText));
    box.setTextEchoMode(prompt.echo == InputEcho::Hidden ? QLineEdit::Password : QLineEdit::Normal);
    // Has to come before the search for the button box, which would find nothing while the layout
    // is unbuilt and leave Cancel able to take Enter.
    FitCaption(box);  // also builds the box's buttons
    // Enter takes the text wherever the focus is; Cancel cancels only when pressed itself.
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel)) cancel->setAutoDefault(false);
    ShowFocusOnOpening(&box);
    // Cancelling yields the default text, so callers cannot tell it from accepting the default
    // unchanged.
    if (box.exec() != QDialog::Accepted) return prompt.defaultText;
    if (prompt.echo == InputEcho::Hidden) return TakeHiddenText(box);
    return box.textValue().toStdString();
}

std::string QtDialogue::chooseFile(const std::string& title, const std::string& filter) {
    QFileDialog dialog(owner(), CoreText(title));
    dialog.setObjectName("OpenDialog1");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setSizeGripEnabled(true);
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Qt's own dialog matches the extension in any case; some desktop dialogs do not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    if (!filter.empty()) dialog.setNameFilter(CoreText(filter));
    dialog.setDirectory(StartFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    const QString chosen = dialog.selectedFiles().constFirst();
    // absolutePath drops the file's name: choosing /data/set/big.iso keeps /data/set.
    RememberFolder(QFileInfo(chosen).absolutePath());
    return NativePath(chosen);
}

std::string QtDialogue::chooseFolder(const std::string& title) {
    const QString folder =
        QFileDialog::getExistingDirectory(owner(), CoreText(title), StartFolder(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return std::string();
    RememberFolder(folder);
    return NativePath(folder);
}

bool QtDialogue::openFolder(const std::string& folder) {
    // fromLocalFile takes the text as a path, so a # or % in a folder's name is not read as URL
    // syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Text(folder)));
}

void QtDialogue::showHelpContents() { ShowHelpContents(owner()); }

// Calls nest: after true, true, false the depth is 1 and the wait cursor stays. A surplus false is
// ignored, as it would otherwise pop a cursor that was set elsewhere.
void QtDialogue::setBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

}  // namespace quarvel
