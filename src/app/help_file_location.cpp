#include "app/help_file_location.h"

#include <QDir>
#include <QFileInfo>

namespace quarvel {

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
