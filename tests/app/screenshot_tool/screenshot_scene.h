#pragma once
// The main window as the README's pictures show it, shared by the screenshot program and the test
// that holds its dicing picture to the window's real job state.
#include <QCheckBox>
#include <QObject>
#include <QString>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/frm_main.h"
#include "app/job_dialogue.h"
#include "format/job_state.h"
#include "common/path_text.h"
#include "files/disk_file.h"
#include "jobs/native_plan_environment.h"
#include "app/scripted_window.h"

namespace quarvel::screenshots {

inline const std::string kShownSource = "/home/user/Videos/holiday-2026.mp4";
inline constexpr int64_t kShownSourceSize = 10'000'000;
inline const std::string kShownPassword = "KQWM-TRBE-ZANH-UXLP";
inline constexpr int kDicingShotStep = 5;  // of the eight diced files

// A roomy disk, every folder writable, and the made-up source of its given size.
inline PlanEnvironment ShownEnvironment() {
    PlanEnvironment environment = NativePlanEnvironment();
    environment.freeSpace = [](const std::string&) { return int64_t{50} << 30; };
    environment.fileSize = [](const std::string& path) {
        return path == kShownSource ? kShownSourceSize : FileSizeOf(path);
    };
    environment.createRefusal = [](const std::string&) { return std::optional<std::string>(); };
    return environment;
}

// The dice plan of the made-up source, a password chosen and included.
inline void ShowDicePlanScene(TFrmMain& window, JobState& state) {
    state.CurrentPassword = kShownPassword;
    window.ShowDicePlan(QString::fromStdString(kShownSource));
    window.ChkPassword->setChecked(true);
}

// The window part way through dicing, in the state a job puts it in: the plan above is diced for
// real, from a file of the shown size made in scratchFolder (which also takes the diced files),
// and held at a diced file while atShot runs on the UI thread.
inline void RunDicingScene(TFrmMain& window, JobState& state, testing::ScriptedWindow& user,
                           const std::string& scratchFolder, const std::function<void()>& atShot) {
    ShowDicePlanScene(window, state);
    const std::string source = WithTrailingSeparator(scratchFolder) + "holiday-2026.mp4";
    {
        std::ofstream out(source, std::ios::binary);
        for (int64_t i = 0; i < kShownSourceSize; ++i) out.put(static_cast<char>(i * 13 % 251));
    }
    state.SourceFile = source;
    state.TargetFolder = scratchFolder;
    user.answers = {MessageAnswer::Yes, MessageAnswer::No};  // dice with the password; leave the folder closed
    SetJobStepHookForTesting([&window, &atShot](int step) {
        if (step == kDicingShotStep) QMetaObject::invokeMethod(&window, atShot, Qt::BlockingQueuedConnection);
    });
    window.MnuDiceClick();
    SetJobStepHookForTesting(nullptr);
}

}  // namespace quarvel::screenshots
