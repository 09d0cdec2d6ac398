#include "jobs/done_report.h"

#include "common/command_boundary.h"

namespace quarvel {

JobOutcome ReportDone(UserDialogue& ui, const std::string& folder) {
    const Message done = Question(MessageKind::Done, "Done!\r\nOpen Target Folder?", kApplicationTitle,
                                  MessageIcon::Warning);
    if (ui.showMessage(done) == MessageAnswer::Yes && !ui.openFolder(folder)) {
        // Where no file manager is set up the desktop does nothing; the user should hear so.
        ui.showMessage(Note("Can't open folder: \"" + folder + "\".", kApplicationTitle));
    }
    return JobOutcome::Done;
}

}  // namespace quarvel
