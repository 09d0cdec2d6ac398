#pragma once
#include <QSettings>

namespace quarvel {

// The user's settings file of the program (on Linux ~/.config/quarvel/quarvel.conf), where the
// little the window keeps across runs lives.
QSettings UserSettings();

}  // namespace quarvel
