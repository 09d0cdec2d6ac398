#pragma once
#include <QString>

namespace quarvel {

// The folder the file and folder dialogs start in: the one used last, kept in the user's settings
// across runs, or the home folder when none was kept or it is gone.
QString StartFolder();
// Keeps folder as the one used last.
void RememberFolder(const QString& folder);

}  // namespace quarvel
