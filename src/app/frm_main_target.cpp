// The target folder of the plan on show: chosen in the folder browser, checked on its drive and
// for whether this user can create files in it.
#include <QLabel>

#include "app/frm_main.h"
#include "common/command_boundary.h"
#include "common/path_text.h"
#include "jobs/target_folder_check.h"
#include "jobs/plan_texts.h"

namespace quarvel {

bool TFrmMain::TargetTakesFiles(const std::string& folder, const char* caption) {
    const std::optional<Refusal> refusal = FolderWriteRefusal(folder, environment_, caption);
    if (refusal) ShowRefusal(*refusal);
    return !refusal;
}

// The plan's own folder, checked again; a folder that takes no files is marked in the panel (red,
// the reason in its tool tip) until one that does is chosen.
bool TFrmMain::PlanTargetTakesFiles(const char* caption) {
    const std::optional<Refusal> refusal = FolderWriteRefusal(state_.TargetFolder, environment_, caption);
    MarkTargetFolder(refusal);
    if (refusal) ShowRefusal(*refusal);
    return !refusal;
}

void TFrmMain::MarkTargetFolder(const std::optional<Refusal>& refusal) {
    MarkLabel(LblTargetFolder, refusal.has_value());
    LblTargetFolder->setToolTip(refusal ? CoreText(*refusal).replace("\r\n", "\n") : QString());
}

void TFrmMain::BtnChangeDirClick() {
    RunCommand(Ui(), [this] {
        const std::string folder = Ui().chooseFolder(QV_TEXT("Quarvel", "Select target folder:"));
        if (folder.empty()) return;
        // The space needed is that of the last dice plan's source, in every state.
        if (const std::optional<Refusal> refusal = TargetSpaceRefusal(environment_.freeSpace(folder), state_.SourceSize)) {
            ShowRefusal(*refusal);
            return;
        }
        if (!TargetTakesFiles(folder, kDiceRefusalCaption)) return;
        state_.TargetFolder = folder;
        SetPathLabel(LblTargetFolder, folder);
        PlanTargetTakesFiles(kDiceRefusalCaption);  // takes the mark off a refused folder
    });
}

}  // namespace quarvel
