// Program start: the application and its title first (the About box reads the title when it is
// made), then the forms, once each, then the event loop until the main window closes.
// No command-line argument is read; the only setting kept is the file dialogs' last folder.
#include <QApplication>

#include "app/frm_main.h"
#include "app/qt_dialogue.h"
#include "common/command_boundary.h"
#include "common/job_state.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The name only: a display name would be appended to every dialog's caption on some desktops.
    QApplication::setApplicationName(quarvel::kApplicationTitle);
    QGuiApplication::setDesktopFileName("quarvel");  // ties the window to its menu entry and icon

    quarvel::JobState state;
    quarvel::QtDialogue prompts;
    quarvel::TFrmMain FrmMain(state, prompts);
    prompts.setOwner(&FrmMain);
    FrmMain.CreateDialogForms();

    FrmMain.show();
    return application.exec();
}
