#pragma once
#include <QString>

namespace quarvel {

// Where the window finds its help file: beside the program in a build tree, else in the shared
// data folder of an installed tree (share/quarvel, found from the program's own folder, so the
// installed tree may be moved). When neither holds the file, the installed place is named, so
// that the help viewer's message points where the file belongs.
QString HelpFileFor(const QString& programFolder);

}  // namespace quarvel
