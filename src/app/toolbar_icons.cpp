// The toolbar's pictures, drawn in code on a 32 x 32 grid: a sheet of paper is the whole file,
// small blue tiles are its diced pieces.
#include "app/toolbar_icons.h"

#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

namespace quarvel {

namespace {

const QColor kOutline(40, 40, 40);
const QColor kPiece(40, 95, 185);
const QColor kPieceEdge(15, 45, 110);
const QColor kArrow(30, 140, 60);

// A white sheet with its top right corner folded over.
void DrawSheet(QPainter& painter, const QRectF& place) {
    const double fold = place.width() * 0.3;
    QPainterPath sheet;
    sheet.moveTo(place.topLeft());
    sheet.lineTo(place.right() - fold, place.top());
    sheet.lineTo(place.right(), place.top() + fold);
    sheet.lineTo(place.bottomRight());
    sheet.lineTo(place.bottomLeft());
    sheet.closeSubpath();
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);

    QPainterPath corner;
    corner.moveTo(place.right() - fold, place.top());
    corner.lineTo(place.right() - fold, place.top() + fold);
    corner.lineTo(place.right(), place.top() + fold);
    painter.setBrush(QColor(215, 215, 215));
    painter.drawPath(corner);

    painter.setPen(QPen(QColor(160, 160, 160), 1));  // lines of text
    for (double y = place.top() + fold + 3; y < place.bottom() - 2; y += 3)
        painter.drawLine(QPointF(place.left() + 3, y), QPointF(place.right() - 3, y));
}

void DrawPiece(QPainter& painter, const QRectF& place) {
    painter.setPen(QPen(kPieceEdge, 1));
    painter.setBrush(kPiece);
    painter.drawRoundedRect(place, 1.5, 1.5);
}

// A short arrow pointing right, from (left, y) to (right, y).
void DrawArrow(QPainter& painter, double left, double right, double y) {
    painter.setPen(QPen(kArrow, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left, y), QPointF(right - 3, y));
    QPainterPath head;
    head.moveTo(right, y);
    head.lineTo(right - 5, y - 4.5);
    head.lineTo(right - 5, y + 4.5);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    painter.drawPath(head);
}

void DrawNew(QPainter& painter) {
    DrawSheet(painter, QRectF(6.5, 2.5, 19, 26));
    painter.setPen(Qt::NoPen);  // a green plus: a new job
    painter.setBrush(kArrow);
    painter.drawEllipse(QPointF(23, 24), 7, 7);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.drawLine(QPointF(23, 20), QPointF(23, 28));
    painter.drawLine(QPointF(19, 24), QPointF(27, 24));
}

void DrawOpen(QPainter& painter) {
    painter.setPen(QPen(QColor(120, 85, 10), 1));
    painter.setBrush(QColor(225, 175, 50));  // the folder's back with its tab
    QPainterPath back;
    back.moveTo(2.5, 8.5);
    back.lineTo(11.5, 8.5);
    back.lineTo(14.5, 11.5);
    back.lineTo(27.5, 11.5);
    back.lineTo(27.5, 27.5);
    back.lineTo(2.5, 27.5);
    back.closeSubpath();
    painter.drawPath(back);
    DrawPiece(painter, QRectF(9.5, 5.5, 8, 8));   // diced pieces inside
    DrawPiece(painter, QRectF(18.5, 7.5, 8, 8));
    QPainterPath front;  // the front flap, tilted open
    front.moveTo(2.5, 27.5);
    front.lineTo(7.5, 15.5);
    front.lineTo(30.5, 15.5);
    front.lineTo(26.5, 27.5);
    front.closeSubpath();
    painter.setPen(QPen(QColor(120, 85, 10), 1));
    painter.setBrush(QColor(245, 205, 90));
    painter.drawPath(front);
}

void DrawDice(QPainter& painter) {
    DrawSheet(painter, QRectF(1.5, 5.5, 12, 17));
    DrawArrow(painter, 12, 21, 14);
    for (int row = 0; row < 3; ++row) DrawPiece(painter, QRectF(22.5, 4.5 + row * 8.5, 8, 6.5));
}

void DrawRestore(QPainter& painter) {
    for (int row = 0; row < 3; ++row) DrawPiece(painter, QRectF(1.5, 4.5 + row * 8.5, 8, 6.5));
    DrawArrow(painter, 11, 20, 14);
    DrawSheet(painter, QRectF(18.5, 5.5, 12, 17));
}

}  // namespace

QPixmap ToolbarPicture(int index, qreal pixelRatio) {
    const int side = qRound(32 * pixelRatio);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 32.0, side / 32.0);
    void (*const draw[])(QPainter&) = {DrawNew, DrawOpen, DrawDice, DrawRestore};
    if (index >= 0 && index <= 3) draw[index](painter);
    painter.end();
    picture.setDevicePixelRatio(side / 32.0);
    return picture;
}

// Drawn for the usual ratios and the screen's own, so that no screen gets a scaled copy.
QIcon ToolbarIcon(int index) {
    if (index < 0 || index > 3) return QIcon();
    QIcon icon;
    for (const qreal ratio : PictureRatios()) icon.addPixmap(ToolbarPicture(index, ratio));
    return icon;
}

QList<qreal> PictureRatios() {
    QList<qreal> ratios{1.0, 1.5, 2.0, 3.0};
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !ratios.contains(screen->devicePixelRatio()))
        ratios.append(screen->devicePixelRatio());
    return ratios;
}

}  // namespace quarvel
