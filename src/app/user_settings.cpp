/*
 * Each call builds a fresh settings object, returned without copying.
 */
#include "app/user_settings.h"

namespace quarvel {

QSettings UserSettings() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "quarvel", "quarvel"); }

}  // namespace quarvel
