#pragma once
#include <QString>

class QInputDialog;
class QMessageBox;

namespace quarvel {

// The width a box needs for the window manager to show its whole caption: the caption in the
// program's font, bold as title bars draw it, and room for the frame's icon and buttons.
int CaptionWidth(const QString& caption);

// Message and input boxes size themselves to their text alone; these widen them to their caption.
// The input box's buttons exist once FitCaption has run.
void FitCaption(QMessageBox& box);
void FitCaption(QInputDialog& box);

}  // namespace quarvel
