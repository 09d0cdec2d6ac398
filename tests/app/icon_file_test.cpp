// The Windows icon file of the program: a directory Windows reads (sizes, offsets, 256 written
// as 0), and pictures that read back as drawn, through Qt's own ICO reader as an outside judge.
#include <QBuffer>
#include <QImageReader>
#include <QTest>

#include "app/icon_file.h"
#include "app/program_icon.h"

using namespace quarvel;

namespace {

// Works from the last byte down, so the byte at `at` ends up lowest: bytes 00 01 give 256. The
// quint8 cast stops a byte of 0x80 or more from being sign-extended. size may be at most 4, and at
// + size must stay within the array.
quint32 LittleEndian(const QByteArray& bytes, int at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

}  // namespace

class IconFileTest : public QObject {
    Q_OBJECT

private slots:
    void directoryNamesEverySizeAndWhereItLies() {
        const QList<int> sizes{16, 48, 256};
        QList<QImage> pictures;
        for (int size : sizes) pictures.append(ProgramIconImage(size));
        const QByteArray file = IconFileOf(pictures);

        QCOMPARE(LittleEndian(file, 0, 2), 0u);
        QCOMPARE(LittleEndian(file, 2, 2), 1u);  // an icon
        QCOMPARE(LittleEndian(file, 4, 2), quint32(sizes.size()));
        // Picture data starts right after the 6-byte header and one 16-byte entry per picture: 6 +
        // 16 * 3 = 54 here.
        quint32 expectedOffset = 6 + 16 * sizes.size();
        for (int i = 0; i < sizes.size(); ++i) {
            const int entry = 6 + 16 * i;
            const quint32 written = sizes[i] == 256 ? 0 : sizes[i];
            QCOMPARE(LittleEndian(file, entry, 1), written);
            QCOMPARE(LittleEndian(file, entry + 1, 1), written);
            QCOMPARE(LittleEndian(file, entry + 6, 2), 32u);
            const quint32 length = LittleEndian(file, entry + 8, 4);
            QCOMPARE(LittleEndian(file, entry + 12, 4), expectedOffset);
            QVERIFY(file.mid(expectedOffset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
            // Summing the stored lengths demands that pictures lie back to back in directory
            // order; the size check after the loop then rules out trailing bytes.
            expectedOffset += length;
        }
        QCOMPARE(quint32(file.size()), expectedOffset);
    }

    void picturesReadBackAsDrawn() {
        QList<QImage> pictures;
        for (int size : {16, 32, 256}) pictures.append(ProgramIconImage(size));
        QByteArray file = IconFileOf(pictures);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        QCOMPARE(reader.imageCount(), pictures.size());
        for (const QImage& picture : pictures) {
            const QImage read = reader.read();
            QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
            // QImage equality also compares pixel formats, so both sides are brought to one format
            // first.
            QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
            // Reading does not advance the ICO reader; without this jump the first picture would
            // come back each time.
            reader.jumpToNextImage();
        }
    }

    void refusesAPictureWindowsCannotHold() {
        // Two separate limits: 512 is square but above 256, while 32 by 16 is small enough but not
        // square.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, IconFileOf({QImage(512, 512, QImage::Format_ARGB32)}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, IconFileOf({QImage(32, 16, QImage::Format_ARGB32)}));
    }
};

QTEST_MAIN(IconFileTest)
#include "icon_file_test.moc"
