#include "jobs/done_report.h"

#include "common/command_boundary.h"

namespace quarvel {

JobOutcome ReportDone(JobQuestions& ui, const std::string& folder) {
    const Message done = Question(QV_TEXT("Quarvel", "Done!\r\nOpen Target Folder?"), kApplicationTitle);
    if (ui.askOpenTargetFolder(done) && !ui.openFolder(folder)) {
        // Where no file manager is set up the desktop does nothing; the user should hear so.
        ui.showNote(Note(Said(QV_TEXT("Quarvel", "Can't open folder: \"%1\"."), {Verbatim(folder)}), kApplicationTitle));
    }
    return JobOutcome::Done;
}

}  // namespace quarvel
