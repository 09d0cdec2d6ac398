// Writes the program's icon for the desktop's icon theme, or as one Windows icon file:
//   quarvel_icon_renderer FOLDER SIZE...        ->   FOLDER/<SIZE>x<SIZE>/quarvel.png
//   quarvel_icon_renderer --ico FILE SIZE...    ->   FILE, every size in it
// It draws with the window's own code, so the menu entry, the Windows program file and the
// window show the same picture.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <optional>

#include "app/icon_file.h"
#include "app/program_icon.h"

namespace {

std::optional<QList<int>> SizesOf(int first, int argc, char* argv[]) {
    QList<int> sizes;
    for (int i = first; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0 || size > 256) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return std::nullopt;
        }
        sizes.append(size);
    }
    return sizes;
}

bool WriteThemeIcons(const QString& folderPath, const QList<int>& sizes) {
    const QDir folder(folderPath);
    for (int size : sizes) {
        const QString sizeFolder = QString("%1x%1").arg(size);
        const QString file = folder.filePath(sizeFolder + "/quarvel.png");
        if (!folder.mkpath(sizeFolder) || !quarvel::ProgramIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

bool WriteIconFile(const QString& path, const QList<int>& sizes) {
    QList<QImage> pictures;
    for (int size : sizes) pictures.append(quarvel::ProgramIconImage(size));
    QFile file(path);
    const QByteArray bytes = quarvel::IconFileOf(pictures);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const bool iconFile = argc > 1 && QByteArray(argv[1]) == "--ico";
    const int first = iconFile ? 3 : 2;
    if (argc <= first) {
        std::fprintf(stderr, "usage: quarvel_icon_renderer FOLDER SIZE...\n"
                             "       quarvel_icon_renderer --ico FILE SIZE...\n");
        return 2;
    }
    const std::optional<QList<int>> sizes = SizesOf(first, argc, argv);
    if (!sizes) return 2;
    const QString target = QString::fromLocal8Bit(argv[first - 1]);
    return (iconFile ? WriteIconFile(target, *sizes) : WriteThemeIcons(target, *sizes)) ? 0 : 1;
}
