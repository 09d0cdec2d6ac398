#pragma once
#include <QIcon>

namespace quarvel {

// The toolbar's 32 x 32 pictures, in toolbar order: 0 New, 1 Open, 2 Dice, 3 Restore.
QIcon ToolbarIcon(int index);
// The program's own icon, for the window frame.
QIcon ProgramIcon();

}  // namespace quarvel
