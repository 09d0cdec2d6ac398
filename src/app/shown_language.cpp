#include "app/shown_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace quarvel {

namespace {

constexpr const char* kProgramFile = "quarvel";
constexpr const char* kQtFile = "qtbase";

QString QtTranslations() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

// Qt's own texts: shipped beside the program's on Windows, else where Qt keeps them.
bool LoadQt(QTranslator& translator, const QLocale& locale) {
    return translator.load(locale, kQtFile, "_", TranslationsFolder()) ||
           translator.load(locale, kQtFile, "_", QtTranslations());
}

}  // namespace

QString TranslationsFolder() {
    const QDir folder(QCoreApplication::applicationDirPath());
    if (folder.exists(QStringLiteral("translations"))) return folder.filePath(QStringLiteral("translations"));
    // The build passes the data folder as seen from the installed program's folder.
    return QDir::cleanPath(folder.filePath(QStringLiteral(QUARVEL_DATA_FROM_BIN "/translations")));
}

ShownLanguage::ShownLanguage() {
    const QString chosen = qEnvironmentVariable("QUARVEL_LANGUAGE");
    if (!chosen.isEmpty()) {
        QLocale::setDefault(QLocale(chosen));  // sizes and counts in its digits too
        found_ = program_.load(QString(kProgramFile) + "_" + chosen, TranslationsFolder());
        LoadQt(qt_, QLocale(chosen));
    } else {
        found_ = program_.load(QLocale(), kProgramFile, "_", TranslationsFolder());
        LoadQt(qt_, QLocale());
    }
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
}

ShownLanguage::ShownLanguage(const QString& language, const QString& folder) {
    found_ = program_.load(QString(kProgramFile) + "_" + language, folder);
    LoadQt(qt_, QLocale(language));
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
}

ShownLanguage::~ShownLanguage() {
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
}

}  // namespace quarvel
