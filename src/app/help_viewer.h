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

}  // namespace quarvel
