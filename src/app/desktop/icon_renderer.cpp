// Writes the program's icon as PNG files for the desktop's icon theme:
//   quarvel_icon_renderer FOLDER SIZE...   ->   FOLDER/<SIZE>x<SIZE>/quarvel.png
// It draws with the window's own code, so the menu entry and the window show the same picture.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "app/program_icon.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quarvel_icon_renderer FOLDER SIZE...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        const QString sizeFolder = QString("%1x%1").arg(size);
        const QString file = folder.filePath(sizeFolder + "/quarvel.png");
        if (!folder.mkpath(sizeFolder) || !quarvel::ProgramIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
