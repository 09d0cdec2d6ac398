/*
 * Declares the options once for two passes: the trial parse in AsksForTextOnly, made before any
 * application object exists, and the full one in main, whose positional arguments go to
 * StartFileOf.
 */
#include "app/start_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace quarvel {

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "StartCommandLine",
        "Cuts a file into a numbered set of diced files and joins such a set back.\n"
        "FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set\n"
        "for restoring, any other file is planned for dicing."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        "FILE",
        QCoreApplication::translate("StartCommandLine", "A file to dice, or any diced file of a set to restore."),
        "[FILE]");
}

bool AsksForTextOnly(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // Unlike process(), parse() neither prints nor exits on an unknown option; its result is
    // ignored.
    parser.parse(arguments);
    return parser.isSet("help") || parser.isSet("version");
}

StartFile StartFileOf(const QStringList& positional) {
    if (positional.size() > 1)
        return StartFile{QString(), QCoreApplication::translate("StartCommandLine", "Name one file at most.")};
    // value(0) gives an empty string for an empty list, so naming no file is not an error.
    return StartFile{positional.value(0), QString()};
}

}  // namespace quarvel
