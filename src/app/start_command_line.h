#pragma once
#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace quarvel {

// The window's command line: --help, --version and at most one FILE, which the window takes as
// a file dropped on it (a desktop's file manager starts the program this way).
void DescribeCommandLine(QCommandLineParser& parser);

// Whether the command line asks only for the help text or the version, which need no window
// and so no display. Unknown options (Qt's own among them) are left to the full parse.
bool AsksForTextOnly(const QStringList& arguments);

// The one file named, "" for none; error is set when more than one is named.
struct StartFile {
    QString file;
    QString error;
};
StartFile StartFileOf(const QStringList& positional);

}  // namespace quarvel
