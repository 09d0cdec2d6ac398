#pragma once
#include <QPixmap>

namespace quarvel {

// The About box's pictures, drawn in code.
QPixmap AboutLogo();       // 204 x 74: the program's picture beside its name
QPixmap BackgroundTile();  // 128 x 128, repeating without seams: pale dice on a stone ground

}  // namespace quarvel
