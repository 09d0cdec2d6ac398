#include "app/program_icon.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "app/toolbar_icons.h"

namespace quarvel {

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);  // drawn on a 64 x 64 grid

    const double gap = 4;
    const double piece = (64 - 4 - gap) / 2;  // two pieces and the gap inside a 2-unit margin
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRectF place(2 + column * (piece + gap), 2 + row * (piece + gap), piece, piece);
            QLinearGradient shade(place.topLeft(), place.bottomRight());
            shade.setColorAt(0, QColor(70, 130, 215));
            shade.setColorAt(1, QColor(20, 60, 140));
            painter.setPen(QPen(QColor(10, 35, 90), 1.5));
            painter.setBrush(shade);
            painter.drawRoundedRect(place.adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
            // The pips sit towards the outer corners, as on the four face of a die.
            const QPointF pip(place.center().x() + (column == 0 ? -3 : 3), place.center().y() + (row == 0 ? -3 : 3));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(pip, 6, 6);
        }
    }
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

}  // namespace quarvel
