/*
 * Paints two pixmaps entirely in code, with no image files read here. Both start from Canvas,
 * which sizes the pixmap in device pixels but lets the painter keep the designed coordinates, so
 * the numbers below hold at any ratio.
 */
#include "app/about_pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "app/program_icon.h"

namespace quarvel {

namespace {

// A blank picture of width x height pixels at the ratio, its painter working in pixels.
QPixmap Canvas(int width, int height, qreal pixelRatio) {
    // At a ratio of 1.5, 204 x 74 becomes 306 x 111 device pixels. The new pixmap's contents are
    // undefined, so a caller must paint the whole area first.
    QPixmap canvas(qRound(width * pixelRatio), qRound(height * pixelRatio));
    canvas.setDevicePixelRatio(pixelRatio);
    return canvas;
}

}  // namespace

QPixmap AboutLogo(qreal pixelRatio) {
    QPixmap logo = Canvas(204, 74, pixelRatio);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, 74);
    sky.setColorAt(0, QColor(255, 255, 255));
    sky.setColorAt(1, QColor(205, 222, 245));
    painter.fillRect(QRect(0, 0, 204, 74), sky);

    // Asked for in device pixels (78 at a ratio of 1.5), so that the picture need not be scaled
    // into its 52-pixel square.
    painter.drawImage(QRectF(10, 11, 52, 52), ProgramIconImage(qRound(52 * pixelRatio)));

    QFont name;
    name.setPixelSize(28);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(QColor(20, 55, 125));
    painter.drawText(QRect(68, 6, 132, 40), Qt::AlignLeft | Qt::AlignVCenter, "Quarvel");

    QFont motto;
    motto.setPixelSize(11);
    painter.setFont(motto);
    painter.setPen(QColor(80, 80, 80));
    painter.drawText(QRect(70, 46, 132, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("AboutPictures", "dice and restore"));
    return logo;
}

// Few flat colours, as the tile had 16 of them. Every die lies wholly inside the tile, so the
// pattern meets itself at the edges.
QPixmap BackgroundTile(qreal pixelRatio) {
    QPixmap tile = Canvas(128, 128, pixelRatio);
    tile.fill(QColor(226, 222, 212));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    struct Die {
        QPointF centre;
        double turn;
        int pips;
    };
    // Centres lie 32 pixels from the nearest edges, and a turned die reaches about 21 at most.
    const Die dice[] = {{{32, 32}, 15, 1}, {{96, 32}, -20, 4}, {{32, 96}, -10, 5}, {{96, 96}, 25, 2}};
    for (const Die& die : dice) {
        painter.save();
        painter.translate(die.centre);
        painter.rotate(die.turn);
        painter.setPen(QPen(QColor(206, 200, 186), 1.5));
        painter.setBrush(QColor(234, 231, 223));
        painter.drawRoundedRect(QRectF(-14, -14, 28, 28), 5, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 193, 178));
        // Opposite corners come in pairs, so two pips lie on a diagonal. An odd count puts one in
        // the centre first: 5 is centre plus four. With four corners here, pips must not exceed 5.
        const QPointF corners[] = {{-7, -7}, {7, 7}, {7, -7}, {-7, 7}};
        if (die.pips % 2 == 1) painter.drawEllipse(QPointF(0, 0), 3, 3);
        for (int i = 0; i < die.pips - die.pips % 2; ++i) painter.drawEllipse(corners[i], 3, 3);
        painter.restore();
    }
    return tile;
}

}  // namespace quarvel
