#pragma once
#include <QString>

class QWidget;

namespace quarvel {

// The application's help file, set by the main window when it is made.
void SetApplicationHelpFile(const QString& path);
QString ApplicationHelpFile();

// Topics of the help file.
constexpr int kHelpMainWindow = 10;
constexpr int kHelpDiceSize = 260;
constexpr int kHelpPassword = 270;

// Opens the help file in the help viewer, at its contents or at one topic. The viewer is one
// window beside the program; it says so itself when the file cannot be read.
void ShowHelpContents(QWidget* owner);
void ShowHelpTopic(QWidget* owner, int topic);

// Where the window finds its help file: beside the program in a build tree, else in the shared
// data folder of an installed tree (share/quarvel, found from the program's own folder, so the
// installed tree may be moved). When neither holds the file, the installed place is named, so
// that the help viewer's message points where the file belongs.
QString HelpFileFor(const QString& programFolder);

}  // namespace quarvel
