// Program start: the application and its title first (the About box reads the title when it is
// made), then the forms, once each, then the event loop until the main window closes.
// The command line may name one file, taken as if dropped on the window; the settings kept are
// the file dialogs' last folder and the diced file size chosen last.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "app/frm_main.h"
#include "app/kept_dice_size.h"
#include "app/qt_dialogue.h"
#include "app/shown_language.h"
#include "app/start_command_line.h"
#include "common/command_boundary.h"
#include "common/memory.h"
#include "format/job_state.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// --help and --version print and end here, without a window, so they work without a display.
int PrintTextOnly(int argc, char* argv[]) {
    QCoreApplication text(argc, argv);
    const quarvel::ShownLanguage language;
    QCommandLineParser parser;
    quarvel::DescribeCommandLine(parser);
    parser.process(text);  // prints and exits
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The name only: a display name would be appended to every dialog's caption on some desktops.
    QCoreApplication::setApplicationName(quarvel::kApplicationTitle);
    QCoreApplication::setApplicationVersion(QUARVEL_VERSION);
    if (quarvel::AsksForTextOnly(ArgumentsOf(argc, argv))) return PrintTextOnly(argc, argv);

    // The window may hold a password any time it runs: its memory stays out of core dumps.
    quarvel::KeepMemoryPrivate();
    QApplication application(argc, argv);
    const quarvel::ShownLanguage language;
    QGuiApplication::setDesktopFileName("quarvel");  // ties the window to its menu entry and icon
    QCommandLineParser parser;
    quarvel::DescribeCommandLine(parser);
    parser.process(application);  // Qt's own options are gone by now; a wrong one ends here
    const quarvel::StartFile start = quarvel::StartFileOf(parser.positionalArguments());
    if (!start.error.isEmpty()) {
        std::fprintf(stderr, "quarvel: %s\nRun with --help for more information.\n", qPrintable(start.error));
        return 2;
    }

    quarvel::JobState state;
    state.DiceSize = quarvel::KeptDiceSize();
    quarvel::QtDialogue prompts;
    quarvel::TFrmMain FrmMain(state, prompts);
    prompts.setOwner(&FrmMain);
    FrmMain.CreateDialogForms();

    FrmMain.show();
    // Once the window is up, so that a plan's message has its owner on screen.
    if (!start.file.isEmpty())
        QTimer::singleShot(0, &FrmMain, [&FrmMain, file = start.file] { FrmMain.TakeFile(file); });
    return application.exec();
}
