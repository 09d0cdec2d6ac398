/*
 * Builds the bytes of an icon file in memory: a header, one directory entry per picture, then the
 * PNG data in the same order. Every picture is encoded first, because the entries hold each PNG's
 * length and position.
 */
#include "app/icon_file.h"

#include <QBuffer>
#include <stdexcept>

namespace quarvel {

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;

// Lowest byte first: 0x0102 in 2 bytes gives 02 01. Bits above the asked width are dropped.
void PutLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray PngOf(const QImage& picture) {
    // This refuses a null image too, whose sides are 0.
    if (picture.width() != picture.height() || picture.width() < 1 || picture.width() > 256)
        throw std::invalid_argument("an icon picture must be square, 1 to 256 pixels on a side");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode an icon picture as PNG");
    return png;
}

}  // namespace

QByteArray IconFileOf(const QList<QImage>& pictures) {
    QList<QByteArray> images;
    for (const QImage& picture : pictures) images.append(PngOf(picture));

    QByteArray file;
    PutLittleEndian(file, 0, 2);  // reserved
    PutLittleEndian(file, 1, 2);  // an icon, not a cursor
    PutLittleEndian(file, quint32(images.size()), 2);
    // The first PNG follows the whole directory: with two pictures it starts at 6 + 2 * 16 = 38,
    // and if it is 1000 bytes long the second starts at 1038.
    quint32 offset = kDirectorySize + kEntrySize * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int side = pictures[i].width();
        PutLittleEndian(file, side == 256 ? 0 : side, 1);  // width; 0 stands for 256
        PutLittleEndian(file, side == 256 ? 0 : side, 1);  // height
        PutLittleEndian(file, 0, 1);                       // no palette
        PutLittleEndian(file, 0, 1);                       // reserved
        PutLittleEndian(file, 1, 2);                       // colour planes
        PutLittleEndian(file, 32, 2);                      // bits per pixel
        PutLittleEndian(file, quint32(images[i].size()), 4);
        PutLittleEndian(file, offset, 4);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images) file.append(image);
    return file;
}

}  // namespace quarvel
