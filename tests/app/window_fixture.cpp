/*
 * Runs a real main window against a scripted user and a simulated disk, and turns what it shows
 * into text that tests can compare. A test sets free space, file sizes and refusals in the
 * fixture's fields, queues the user's choice and triggers the command. The window asks the
 * environment and the script during that call, and writes its result to the shared job state. Sets
 * to open are diced beforehand by the job code, without a window.
 */
#include "window_fixture.h"

#include <QAction>
#include <QProgressBar>
#include <QCheckBox>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <stdexcept>
#include <variant>

#include "jobs/dice_engine.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "jobs/dice_plan.h"
#include "jobs/native_plan_environment.h"

namespace quarvel::testing {

// Adds one entry to both lists per message, so their indexes match; -1 stands for no bar.
// isVisible is false while the window itself is hidden, whatever the label's own state.
void WindowScript::messageComing() {
    barAtMessage.push_back(bar ? bar->value() : -1);
    waitAtMessage.push_back(waitLabel && waitLabel->isVisible());
}

// The callbacks hold this and read the fields when called, so a test can change an answer after
// the window is built.
WindowFixture::WindowFixture(PathRules rules) {
    PlanEnvironment env;
    env.freeSpace = [this](const std::string& path) {
        spaceQueries.push_back(path);
        const auto listed = freeByPath.find(path);
        return listed != freeByPath.end() ? listed->second : freeSpace;
    };
    env.fileSize = [this](const std::string& path) {
        // Comes before the lookup, so a path that must fail does so even when it has a size in
        // sizeByPath.
        if (path == failingPath) throw std::runtime_error("Input/output error: " + path);
        const auto listed = sizeByPath.find(path);
        return listed != sizeByPath.end() ? listed->second : FileSizeOf(path);
    };
    env.tempFolder = [this] { return tempFolder; };
    env.createRefusal = [this](const std::string& folder) -> std::optional<std::string> {
        const auto listed = unwritable.find(folder);
        if (listed == unwritable.end()) return std::nullopt;
        return listed->second;
    };
    env.rules = rules;
    window_ = std::make_unique<TFrmMain>(state, ui, env);
    // The widgets exist only once the window is built; until then the script's pointers stay null,
    // which messageComing allows for.
    ui.bar = find<SteppedProgressBar>("ProgressBar1");
    ui.waitLabel = find<QLabel>("LblWait");
}

QString WindowFixture::text(const char* labelName) const {
    const QLabel* label = find<QLabel>(labelName);
    // A misspelt name gives a text that fails the comparison and names the label, instead of a
    // null dereference.
    return label ? label->text() : QString("<no label %1>").arg(labelName);
}

void WindowFixture::newFile(const std::string& path) {
    // Queued before the click, because the dialog takes its answer from the front of the queue.
    ui.files.push_back(path);
    window_->MnuNewClick();
}

void WindowFixture::openFile(const std::string& path) {
    ui.files.push_back(path);
    window_->MnuOpenClick();
}

void WindowFixture::changeFolder(const std::string& folder) {
    ui.folders.push_back(folder);
    window_->BtnChangeDirClick();
}

// Throws unless dicing ends in Done, so a constructed object has its set on disk. The size is also
// the random seed: equal sizes give equal bytes.
DicedSetOnDisk::DicedSetOnDisk(const std::string& name, size_t size, int32_t diceSize, const std::string& password)
    : source(folder.file(name)), bytes(RandomBytes(size, static_cast<uint32_t>(size))) {
    WriteFileBytes(source, bytes);
    JobState state;
    state.DiceSize = diceSize;
    const auto plan = MakeDicePlan(source, state, NativePlanEnvironment());
    if (!std::holds_alternative<DicePlan>(plan)) throw std::runtime_error("no plan for " + source);
    CommitDicePlan(std::get<DicePlan>(plan), state);
    state.IncludePassword = !password.empty();
    state.CurrentPassword = password;
    state.TargetFolder = folder.path().string();
    ScriptedDialogue quiet;
    quiet.answers.push_back(MessageAnswer::No);  // leave the folder closed
    if (DiceFile(state, quiet) != JobOutcome::Done)
        throw std::runtime_error("cannot dice " + source);
}

std::string DicedSetOnDisk::member(int number) const { return MakeDicedName(source, number); }

// Uses isVisibleTo, so the answer also holds for a window that was never shown. A hidden panel
// with only dicing enabled gives "panel hidden dice".
std::string CommandState(TFrmMain& window) {
    const bool panel = window.PnlFileInfo->isVisibleTo(&window);
    const bool dice = window.MnuDice->isEnabled();
    const bool restore = window.MnuRestore->isEnabled();
    if (dice != window.TlbtnDice->isEnabled() || restore != window.TlbtnRestore->isEnabled())
        return "menu and toolbar disagree";
    if (!panel && !dice && !restore) return "idle";
    if (panel && dice && !restore) return "dice";
    if (panel && !dice && restore) return "restore";
    return std::string("panel ") + (panel ? "shown" : "hidden") + (dice ? " dice" : "") + (restore ? " restore" : "");
}

QStringList Snapshot(WindowFixture& f) {
    TFrmMain& w = f.window();
    QStringList lines;
    lines << QString::fromStdString(CommandState(w));
    for (const QLabel* label : w.PnlFileInfo->findChildren<QLabel*>())
        lines << label->objectName() + "=" + label->text() + (label->isVisibleTo(&w) ? "" : " (hidden)");
    // The casts give the list a single element type, which the braced loop needs.
    for (const QWidget* row : {static_cast<QWidget*>(w.BtnChangeDiceSize), static_cast<QWidget*>(w.Bevel3),
                               static_cast<QWidget*>(w.ChkPassword)})
        lines << row->objectName() + (row->isVisibleTo(&w) ? " shown" : " hidden");
    lines << QString("ChkPassword ") + (w.ChkPassword->isChecked() ? "ticked" : "clear");
    lines << QString("ProgressBar1 %1 of %2").arg(w.ProgressBar1->value()).arg(w.ProgressBar1->maximum());
    const JobState& s = f.state;
    lines << QString::fromStdString("SourceFile=" + s.SourceFile + " SourceSize=" + std::to_string(s.SourceSize) +
                                    " TargetFolder=" + s.TargetFolder + " TempTarget=" + std::to_string(s.TempTarget) +
                                    " DicedCount=" + std::to_string(s.DicedCount) +
                                    " LastDicedSize=" + std::to_string(s.LastDicedSize) +
                                    " DiceSize=" + std::to_string(s.DiceSize));
    return lines;
}

}  // namespace quarvel::testing
