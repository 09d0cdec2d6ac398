#include "dicer/done_report.h"

#include "common/command_boundary.h"

namespace quarvel {

JobOutcome ReportDone(UserDialogue& ui, const std::string& folder) {
    const Message done{"Done!\r\nOpen Target Folder?", kApplicationTitle, MessageIcon::Warning,
                       MessageButtons::YesNo, MessageAnswer::Yes};
    if (ui.showMessage(done) == MessageAnswer::Yes && !ui.openFolder(folder)) {
        // Where no file manager is set up the desktop does nothing; the user should hear so.
        ui.showMessage(Message{"Can't open folder: \"" + folder + "\".", kApplicationTitle, MessageIcon::Information,
                               MessageButtons::Ok, MessageAnswer::Ok});
    }
    return JobOutcome::Done;
}

}  // namespace quarvel
