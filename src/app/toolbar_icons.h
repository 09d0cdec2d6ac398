#pragma once
#include <QIcon>
#include <QList>
#include <QPixmap>

namespace quarvel {

// The toolbar's 32 x 32 pictures, in toolbar order: 0 New, 1 Open, 2 Dice, 3 Restore; the icon
// holds a drawing for each ratio of PictureRatios.
QIcon ToolbarIcon(int index);
// One picture drawn at pixelRatio device pixels per pixel (64 x 64 device pixels at 2).
QPixmap ToolbarPicture(int index, qreal pixelRatio);
// The device pixel ratios pictures are drawn for: the common ones and the primary screen's.
QList<qreal> PictureRatios();
// The program's own icon, for the window frame.
QIcon ProgramIcon();

}  // namespace quarvel
