// The target folder of the plan on show, chosen in the folder browser and checked on its drive.
#include <QLabel>

#include "app/frm_main.h"
#include "common/command_boundary.h"
#include "common/path_text.h"
#include "planning/target_space.h"
#include "planning/plan_texts.h"

namespace quarvel {

void TFrmMain::BtnChangeDirClick() {
    RunCommand(Ui(), [this] {
        const std::string folder = Ui().chooseFolder("Select target folder:");
        if (folder.empty()) return;
        // The space needed is that of the last dice plan's source, in every state.
        if (const char* refusal = TargetSpaceRefusal(environment_.freeSpace(folder), state_.SourceSize)) {
            ShowRefusal(PlanRefusal{refusal, kDiceRefusalCaption});
            return;
        }
        if (!TargetTakesFiles(folder, kDiceRefusalCaption)) return;
        state_.TargetFolder = folder;
        SetPathLabel(LblTargetFolder, folder);
    });
}

}  // namespace quarvel
