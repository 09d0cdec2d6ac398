#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QRect>
#include <algorithm>

namespace quarvel {

// The forms were laid out for an 8-point sans serif 11 pixels high; the dialogs use that height
// in the system's sans serif, as the main window does.
inline QFont DesignedFont() {
    QFont font;
    font.setPixelSize(11);
    return font;
}

// A button at its designed place, made wider or taller when its caption needs more room in the
// font at hand; it grows about its centre so the form keeps its symmetry.
inline void PlaceButton(QPushButton* button, const QRect& designed) {
    const QFontMetrics metrics = button->fontMetrics();
    const int width = std::max(designed.width(), metrics.horizontalAdvance(button->text()) + 14);
    const int height = std::max(designed.height(), metrics.height() + 8);
    QRect place(0, 0, width, height);
    place.moveCenter(designed.center());
    place.moveTop(designed.top());
    button->setGeometry(place);
}

}  // namespace quarvel
