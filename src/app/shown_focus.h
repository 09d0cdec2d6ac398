#pragma once

class QWidget;

namespace quarvel {

// The form opens, every time, with its focus shown as after Tab: styles draw the focus ring only
// once the keyboard has moved the focus in a window, and showing a window forgets that, so the
// form is marked as it shows. A form opened from the keyboard is worked from the keyboard.
void ShowFocusOnOpening(QWidget* form);

}  // namespace quarvel
