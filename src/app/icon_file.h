#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>

namespace quarvel {

// A Windows icon file (.ico) holding the pictures, each stored as PNG (which Windows reads at every
// size since Vista). Each picture is square, 1 to 256 pixels on a side.
QByteArray IconFileOf(const QList<QImage>& pictures);

}  // namespace quarvel
