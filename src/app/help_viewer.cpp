/*
 * Shows the HTML help in a modeless dialog, of which at most one exists at a time. The path must
 * be set with SetApplicationHelpFile before help is asked for, or the user gets the missing-file
 * warning. Both public Show functions meet in ShowHelp, which checks the file, reuses or replaces
 * the viewer, and passes it the topic.
 */
#include "app/help_viewer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/caption_width.h"

namespace quarvel {

namespace {

QString& HelpFile() {
    static QString path;
    return path;
}

// The help text is HTML; its topics are anchors named by their numbers.
class HelpViewer : public QDialog {
public:
    explicit HelpViewer(QWidget* owner) : QDialog(owner) {
        setObjectName("HelpViewer");
        setWindowTitle(QCoreApplication::translate("HelpViewer", "Quarvel Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        browser_ = new QTextBrowser(this);
        browser_->setObjectName("HelpText");
        browser_->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        resize(520, 560);
    }

    void open(const QString& path, int topic) {
        QUrl url = QUrl::fromLocalFile(path);
        // Topic 0 means the contents: no fragment is set and the text opens at its top, while
        // topic 260 gives the fragment "260".
        if (topic > 0) url.setFragment(QString::number(topic));
        // The type is given so that it is not guessed from the file's name.
        browser_->setSource(url, QTextDocument::HtmlResource);
        show();
        raise();
        activateWindow();
    }

private:
    QTextBrowser* browser_ = nullptr;
};

// The pointer does not own the viewer: it turns null when closing the dialog or destroying its
// owner deletes it, so the next request makes a new one instead of using a dead one.
QPointer<HelpViewer>& OpenViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

void ShowHelp(QWidget* owner, int topic) {
    const QString path = ApplicationHelpFile();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("HelpViewer", "Quarvel Help"),
                        QCoreApplication::translate("HelpViewer", "Cannot open the help file:\n%1").arg(path),
                        QMessageBox::Ok, owner);
        box.setObjectName("HelpMissing");
        FitCaption(box);
        box.exec();
        return;
    }
    QPointer<HelpViewer>& viewer = OpenViewer();
    // A viewer owned by another window may sit behind a modal dialog; the new owner gets its own.
    if (viewer && viewer->parentWidget() != owner) delete viewer.data();
    // Also true just after the delete above, which has cleared the QPointer.
    if (!viewer) viewer = new HelpViewer(owner);
    viewer->open(path, topic);
}

}  // namespace

void SetApplicationHelpFile(const QString& path) { HelpFile() = path; }

QString ApplicationHelpFile() { return HelpFile(); }

void ShowHelpContents(QWidget* owner) { ShowHelp(owner, 0); }

void ShowHelpTopic(QWidget* owner, int topic) { ShowHelp(owner, topic); }

namespace {
constexpr const char* kHelpFileName = "Quarvel.hlp";
}

QString HelpFileFor(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString beside = folder.filePath(kHelpFileName);
    if (QFileInfo(beside).isFile()) return beside;
    // The build passes the data folder as seen from the installed program's folder.
    return QDir::cleanPath(folder.filePath(QStringLiteral(QUARVEL_DATA_FROM_BIN "/") + kHelpFileName));
}

}  // namespace quarvel
