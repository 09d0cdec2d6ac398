// The target folder of the plan on show, chosen in the folder browser and checked on its drive.
#include <QLabel>

#include "app/frm_main.h"
#include "common/command_boundary.h"
#include "common/path_text.h"

namespace quarvel {

namespace {

constexpr const char* kReadOnlyText = "Destination drive is read-only.";

// Why a folder cannot take the job, or nullptr when it can. The space needed is that of the last
// dice plan's source, in every state.
const char* TargetRefusal(int64_t freeSpace, int32_t sourceSize) {
    if (freeSpace < 0) return kDriveUnavailableText;
    if (freeSpace == 0) return kReadOnlyText;
    if (RequiredSpace(sourceSize) > freeSpace) return kDriveTooFullText;
    return nullptr;
}

}  // namespace

void TFrmMain::BtnChangeDirClick() {
    RunCommand(Ui(), [this] {
        const std::string folder = Ui().chooseFolder("Select target folder:");
        if (folder.empty()) return;
        if (const char* refusal = TargetRefusal(environment_.freeSpace(folder), state_.SourceSize)) {
            ShowRefusal(PlanRefusal{refusal, kCantCopyCaption});
            return;
        }
        if (!TargetTakesFiles(folder, kCantCopyCaption)) return;
        state_.TargetFolder = folder;
        SetPathLabel(LblTargetFolder, folder);
    });
}

}  // namespace quarvel
