// A file dropped on the window, or named on the command line at start: a diced file (".qvl" in
// any case) is opened as a set, like Open; any other file is planned for dicing, like New.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/frm_main.h"
#include "common/command_boundary.h"
#include "common/user_dialogue.h"
#include "files/file_messages.h"

namespace quarvel {

namespace {

// The one local file being dragged, or "" when the drag carries anything else (several files,
// a folder, a web address, text).
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return QString();
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) return QString();
    const QString path = url.toLocalFile();
    return QFileInfo(path).isDir() ? QString() : QDir::toNativeSeparators(path);
}

bool IsDicedFileName(const QString& path) { return path.endsWith(".qvl", Qt::CaseInsensitive); }

}  // namespace

void TFrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    TakeFile(path);
}

// Contract: path is taken as given (relative to the current folder); a name that is not an
// existing file gets the message and changes nothing, as a failed plan does.
void TFrmMain::TakeFile(const QString& path) {
    const QFileInfo file(path);
    const QString absolute = QDir::toNativeSeparators(QDir::cleanPath(file.absoluteFilePath()));
    const bool diced = IsDicedFileName(absolute);
    if (!file.isFile()) {
        RunCommand(Ui(), [this, &absolute, diced] {
            Ui().showRefusal(MissingFileMessage(absolute.toStdString(), diced ? kRestoreRefusalCaption : kDiceRefusalCaption));
        });
        return;
    }
    if (!diced) {
        ShowDicePlan(absolute);
        return;
    }
    RunCommand(Ui(), [this, &absolute] { OpenDicedSet(absolute.toStdString()); });
}

}  // namespace quarvel
