// Renders the main window in its states and each dialog offscreen, as PNG files for the README:
//   quarvel_screenshots [FOLDER]      (default: docs/screenshots)
// The plans are real: a made-up source file for the dice plan (its size is given, not read) and
// a small diced set written to a temporary folder for the restore plan. The window's states are
// idle, a dice plan on show (a password chosen and included), a real dicing job under way
// (screenshot_scene.h) and a restore plan on show.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>
#include <QScopeGuard>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/frm_about.h"
#include "app/frm_auto_pwrd.h"
#include "app/frm_dice_size.h"
#include "app/frm_main.h"
#include "app/screenshot_tool/screenshot_scene.h"
#include "common/command_boundary.h"
#include "jobs/dice_engine.h"
#include "files/disk_file.h"
#include "support/scripted_dialogue.h"

using namespace quarvel;

namespace {

using namespace quarvel::screenshots;

// Where the restore plan says the restored file goes: the folder a user would have the set in,
// not the scratch folder the set is really read from.
const QString kShownSetFolder = "/home/user/Downloads";

class Shots {
public:
    explicit Shots(const QString& folder) : folder_(folder) {}

    bool take(QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        const QString file = folder_.filePath(name + ".png");
        const bool saved = widget.grab().save(file, "PNG");
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
        ok_ = ok_ && saved;
        return saved;
    }
    bool ok() const { return ok_; }

private:
    QDir folder_;
    bool ok_ = true;
};

// A small file and its diced set, so that the restore plan has a real set to read.
std::string MakeDicedSet(const QString& folder) {
    const std::string source = QDir(folder).filePath("report-2026.pdf").toStdString();
    {
        std::ofstream out(source, std::ios::binary);
        for (int i = 0; i < 3'300'000; ++i) out.put(static_cast<char>(i * 7 % 251));
    }
    JobState job;
    testing::ScriptedDialogue quiet;
    job.SourceFile = source;
    job.SourceSize = 3'300'000;
    job.TargetFolder = folder.toStdString();
    job.DicedCount = 3;
    job.LastDicedSize = 3'300'000 + 271 - 2 * kDefaultDiceSize;
    DiceFile(job, quiet);
    std::remove(source.c_str());
    return source;  // the set's base: the restored file's name
}

void TakeMainWindow(Shots& shots, TFrmMain& window, JobState& state, testing::ScriptedWindow& user,
                    const QString& scratch, const QString& setFolder) {
    shots.take(window, "main-idle");

    ShowDicePlanScene(window, state);
    shots.take(window, "main-dice-plan");

    RunDicingScene(window, state, user, scratch.toStdString(), [&] { shots.take(window, "main-dicing"); });

    state.DicedBase = MakeDicedSet(setFolder);
    window.ShowRestorePlan(kShownSetFolder);
    shots.take(window, "main-restore-plan");
    window.hide();
}

void TakeDialogs(Shots& shots, TFrmMain& window, JobState& state) {
    TFrmDiceSize& diceSize = *window.FrmDiceSize;
    state.DiceSize = kDefaultDiceSize;
    diceSize.TrackBar1->setValue(DiceSizePosition(state.DiceSize));
    shots.take(diceSize, "dice-size-default");
    diceSize.hide();
    state.DiceSize = 4 * 32768;
    diceSize.TrackBar1->setValue(DiceSizePosition(state.DiceSize));
    shots.take(diceSize, "dice-size-kilobytes");
    diceSize.hide();
    state.DiceSize = 4'294'967'295;  // FAT32's largest file, under "Larger"
    shots.take(diceSize, "dice-size-larger");
    diceSize.hide();

    window.FrmAutoPWrd->TxtAutoPWrd->setText(QString::fromStdString(kShownPassword));
    shots.take(*window.FrmAutoPWrd, "auto-password");
    window.FrmAutoPWrd->hide();

    shots.take(*window.FrmAbout, "about");
    window.FrmAbout->hide();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationDisplayName(kApplicationTitle);

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs/screenshots");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    // A fixed place, so that the pictures come out the same on every run.
    QDir scratch(QDir::temp().filePath("quarvel-screenshots"));
    const QString setFolder = scratch.filePath("Downloads");
    if (scratch.exists() || !scratch.mkpath("Downloads")) {
        std::fprintf(stderr, "%s is in the way or cannot be made\n", qPrintable(scratch.path()));
        return 1;
    }
    const auto removeScratch = qScopeGuard([&scratch] { scratch.removeRecursively(); });

    JobState state;
    testing::ScriptedWindow user;
    TFrmMain window(state, user, ShownEnvironment());
    window.CreateDialogForms();

    Shots shots(folder);
    TakeMainWindow(shots, window, state, user, scratch.path(), setFolder);
    TakeDialogs(shots, window, state);
    for (const Message& message : user.messages)
        std::printf("message shown: %s: %s\n", message.caption.c_str(), message.text.c_str());
    return shots.ok() ? 0 : 1;
}
