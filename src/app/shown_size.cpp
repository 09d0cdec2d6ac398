#include "app/shown_size.h"

#include <QCoreApplication>
#include <QLocale>

namespace quarvel {

namespace {

// The size in the largest binary unit it reaches, whole where it is whole, else to a tenth.
QString ReadableSize(const QLocale& locale, int64_t bytes) {
    int64_t unit = 1;
    while (unit <= bytes / 1024 && unit < (int64_t{1} << 60)) unit *= 1024;
    return locale.formattedDataSize(bytes, bytes % unit == 0 ? 0 : 1, QLocale::DataSizeIecFormat);
}

// The system's C locale groups digits as English does; the window never did there.
bool PlainDigits(const QLocale& locale) { return locale.language() == QLocale::C; }

}  // namespace

QString BytesShown(int64_t bytes) {
    const QLocale locale;
    if (PlainDigits(locale)) return QString::number(bytes);
    return QCoreApplication::translate("ShownSize", "%1 bytes (%2)")
        .arg(locale.toString(qint64{bytes}), ReadableSize(locale, bytes));
}

QString NumberShown(int64_t number) {
    const QLocale locale;
    return PlainDigits(locale) ? QString::number(number) : locale.toString(qint64{number});
}

}  // namespace quarvel
