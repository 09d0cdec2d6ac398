#pragma once
#include <QPixmap>

namespace quarvel {

// The About box's pictures, drawn in code at pixelRatio device pixels per pixel, so that they
// are sharp on a screen that scales (their size in pixels stays as given).
QPixmap AboutLogo(qreal pixelRatio = 1);       // 204 x 74: the program's picture beside its name
QPixmap BackgroundTile(qreal pixelRatio = 1);  // 128 x 128, repeating without seams: pale dice on a stone ground

}  // namespace quarvel
