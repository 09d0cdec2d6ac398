#pragma once
#include <QImage>

namespace quarvel {

// The program's picture at size x size pixels: a die face cut into four pieces, one pip each.
// The desktop icons are rendered from it too, so there is one drawing for every size.
QImage ProgramIconImage(int size);

}  // namespace quarvel
