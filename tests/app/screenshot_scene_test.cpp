// The README's picture of a dice under way shows the window as a job really leaves it: every
// control of the screenshot program's scene is enabled or greyed exactly as in a job started from
// New and Dice, and the wait text and the bar show.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "app/job_dialogue.h"
#include "app/screenshot_tool/screenshot_scene.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

using Flags = std::map<QString, bool>;

// Every named action and control of the main window itself (its dialogs aside), enabled or not.
Flags EnabledFlags(TFrmMain& window) {
    Flags flags;
    for (const QAction* action : window.findChildren<QAction*>())
        if (!action->objectName().isEmpty()) flags[action->objectName()] = action->isEnabled();
    for (const QMenu* menu : window.findChildren<QMenu*>()) flags[menu->objectName()] = menu->menuAction()->isEnabled();
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && control->window() == &window)
            flags[control->objectName()] = control->isEnabled();
    return flags;
}

QString Differences(const Flags& scene, const Flags& job) {
    QStringList differ;
    for (const auto& [name, enabled] : job) {
        const auto found = scene.find(name);
        if (found == scene.end() || found->second != enabled)
            differ << name + (enabled ? " is on in the job" : " is off in the job");
    }
    return differ.join(", ");
}

}  // namespace

class ScreenshotSceneTest : public QObject {
    Q_OBJECT

private slots:
    void theDicingPictureShowsTheJobState() {
        QTemporaryDir scratch;
        JobState state;
        ScriptedWindow user;
        TFrmMain sceneWindow(state, user, screenshots::ShownEnvironment());
        sceneWindow.show();
        Flags scene;
        QString wait;
        int bar = -1;
        screenshots::RunDicingScene(sceneWindow, state, user, QDir::toNativeSeparators(scratch.path()).toStdString(), [&] {
            scene = EnabledFlags(sceneWindow);
            wait = sceneWindow.LblWait->isVisible() ? sceneWindow.LblWait->text() : QString();
            bar = sceneWindow.ProgressBar1->value();
        });
        QCOMPARE(wait, QString("Dicing file...please wait..."));
        QCOMPARE(bar, screenshots::kDicingShotStep);

        TempFolder folder;
        const std::string source = folder.file("film.mp4");
        WriteFileBytes(source, RandomBytes(screenshots::kShownSourceSize, 3));
        WindowFixture f;
        f.window().show();
        f.state.CurrentPassword = screenshots::kShownPassword;
        f.newFile(source);
        f.window().ChkPassword->setChecked(true);
        f.ui.answers = {MessageAnswer::Yes, MessageAnswer::No};
        Flags job;
        SetJobStepHookForTesting([&](int step) {
            if (step == 2) QMetaObject::invokeMethod(&f.window(), [&] { job = EnabledFlags(f.window()); }, Qt::BlockingQueuedConnection);
        });
        f.window().MnuDiceClick();
        SetJobStepHookForTesting(nullptr);

        QVERIFY(!job.empty());
        QVERIFY(!job.at("MnuNew"));  // the job state was caught
        QVERIFY2(scene == job, qPrintable(Differences(scene, job)));
    }
};

QTEST_MAIN(ScreenshotSceneTest)
#include "screenshot_scene_test.moc"
