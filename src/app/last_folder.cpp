/*
 * Keeps one folder path in the user settings and gives it back as a starting place.
 */
#include "app/last_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/user_settings.h"

namespace quarvel {

namespace {

constexpr const char* kLastFolderKey = "dialogs/lastFolder";

}  // namespace

QString StartFolder() {
    const QString kept = UserSettings().value(kLastFolderKey).toString();
    // A kept folder that has since been deleted or unmounted gives way to the home folder.
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    return QDir::homePath();
}

void RememberFolder(const QString& folder) {
    if (folder.isEmpty()) return;
    QSettings settings = UserSettings();
    settings.setValue(kLastFolderKey, folder);
    settings.sync();
}

}  // namespace quarvel
