#pragma once
#include <QMainWindow>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core_text.h"
#include "format/job_state.h"
#include "app/stepped_progress_bar.h"
#include "app/window_prompts.h"
#include "jobs/dice_plan.h"
#include "jobs/job_outcome.h"
#include "format/written_set_observer.h"
#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"
#include "jobs/restore_flow.h"
#include "recovery/repair_journal.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

namespace quarvel {

class WindowDialogue;
class TFrmAbout;
namespace recovery {
struct RecoveryFindings;
}
class TFrmDiceSize;
class TFrmAutoPWrd;

// Where the large-set line begins on the size row, unless the size reaches further.
inline constexpr int kLargeSetLeft = 100;

// What the window says when a job was cancelled.
inline constexpr const char* kDiceCancelledText = QV_TEXT("Quarvel", "Dicing cancelled. No diced file was kept.");
inline constexpr const char* kRestoreCancelledText = QV_TEXT("Quarvel", "Restoring cancelled. Nothing was written.");

// The main window FrmMain: menu, toolbar and the file information panel, and the command
// handlers from which all work starts. Every control is built in code and carries its
// control name as objectName, so tests and the dialogs find them by name.
//
// The class is split by concern: frm_main.cpp (the window, the File and Actions commands),
// frm_main_build.cpp, _plans, _target, _size, _drop, _options, _job, _recovery and _rebuild, each
// saying at its top what it holds.
//
// The program calls CreateDialogForms right after the main window exists, which keeps the
// order of creation: FrmMain, FrmAbout, FrmDiceSize, FrmAutoPWrd.
class TFrmMain : public QMainWindow {
    Q_OBJECT

public:
    // prompts answers the modal exchanges (message boxes, input box, file and folder dialogs,
    // help, busy cursor); the window itself shows the wait text and the progress.
    TFrmMain(JobState& state, WindowPrompts& prompts, PlanEnvironment environment = NativePlanEnvironment(),
             QWidget* parent = nullptr);
    ~TFrmMain() override;

    JobState& State() { return state_; }
    WindowPrompts& Ui();
    const PlanEnvironment& Environment() const { return environment_; }

    // Makes FrmAbout, FrmDiceSize and FrmAutoPWrd, in that order (frm_main_options.cpp).
    void CreateDialogForms();

    void dragEnterEvent(QDragEnterEvent* event) override;  // frm_main_drop.cpp
    void dropEvent(QDropEvent* event) override;            // frm_main_drop.cpp
    // During a job: asks whether to stop it and quit (frm_main_job.cpp).
    void closeEvent(QCloseEvent* event) override;
    // The desktop session is ending: during a job, asks as closing does when mayAsk, else
    // stops the job; returns once a stopped job has cleaned up, false if the user keeps it.
    bool AgreeToEndSession(bool mayAsk);  // frm_main_job.cpp
    // Whether a dice or restore is under way.
    bool JobRunning() const { return jobRunning_; }
    // A file dropped, or named on the command line: planned for dicing, or its set opened.
    void TakeFile(const QString& path);                    // frm_main_drop.cpp

    // The controls, named as their objectName.
    QMenu* MnuFile = nullptr;
    QAction* MnuNew = nullptr;
    QAction* MnuOpen = nullptr;
    QAction* N1 = nullptr;
    QAction* MnuExit = nullptr;
    QMenu* MnuActions = nullptr;
    QAction* MnuDice = nullptr;
    QAction* MnuRestore = nullptr;
    QMenu* MnuOptions = nullptr;
    QAction* MnuDiceFileSize = nullptr;
    QMenu* MnuChngPwrd = nullptr;
    QAction* MnuAutoPWrd = nullptr;
    QAction* MnuManualPWrd = nullptr;
    QAction* MnuScramble = nullptr;  // what "Include Password" does, frm_main_protection.cpp
    QAction* MnuEncrypt = nullptr;
    QMenu* MnuRecovery = nullptr;  // frm_main_recovery.cpp
    QMenu* MnuHelp = nullptr;
    QAction* MnuContents = nullptr;
    QAction* N2 = nullptr;
    QAction* MnuAbout = nullptr;

    QToolBar* ToolBar1 = nullptr;
    QToolButton* TlbtnNew = nullptr;
    QToolButton* TlbtnOpen = nullptr;
    QWidget* ToolButton1 = nullptr;
    QToolButton* TlbtnDice = nullptr;
    QToolButton* TlbtnRestore = nullptr;

    QWidget* PnlFileInfo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LblFileName = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LblFileSize = nullptr;
    QFrame* Bevel5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LblTargetFolder = nullptr;
    QPushButton* BtnChangeDir = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LblDicedFileNumber = nullptr;
    QFrame* Bevel4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LblDicedFileSize = nullptr;
    QPushButton* BtnChangeDiceSize = nullptr;
    QFrame* Bevel3 = nullptr;
    QCheckBox* ChkPassword = nullptr;
    QPushButton* BtnCancel = nullptr;
    SteppedProgressBar* ProgressBar1 = nullptr;
    QLabel* LblWait = nullptr;
    QLabel* LblRecovery = nullptr;  // the dice plan's recovery data
    QLabel* LblLargeSet = nullptr;  // the dice plan's word that older readers cannot restore its set
    // A dice plan whose size does not suit its source: why, and the smallest size that fits, to
    // take at once (frm_main_size.cpp).
    QLabel* LblSizeFault = nullptr;
    QPushButton* BtnUseFittingSize = nullptr;
    // The plan's word on its protection: what the box gives a dice, or an encrypted set on show.
    QLabel* LblProtection = nullptr;

    // The dialog forms (frm_main_options.cpp creates them).
    TFrmAbout* FrmAbout = nullptr;
    TFrmDiceSize* FrmDiceSize = nullptr;
    TFrmAutoPWrd* FrmAutoPWrd = nullptr;

public slots:
    void MnuNewClick();
    void MnuOpenClick();
    void MnuDiceClick();
    void MnuRestoreClick();
    void BtnCancelClick();
    void MnuExitClick();
    void MnuAboutClick();           // frm_main_options.cpp
    void MnuContentsClick();
    void BtnChangeDirClick();
    void BtnChangeDiceSizeClick();  // frm_main_options.cpp
    void MnuAutoPWrdClick();        // frm_main_options.cpp
    void MnuManualPWrdClick();      // frm_main_options.cpp
    // Recovery data, frm_main_recovery.cpp.
    void BuildRecoveryMenu();
    int32_t RecoveryWorth() const;
    void ShowRecoveryPlan(bool shown);
    std::unique_ptr<WrittenSetObserver> RecoveryForDice() const;
    // Rebuilding a set from it, frm_main_rebuild.cpp, with what flow found of it already. false:
    // the user cancelled, and the restore goes no further.
    bool OfferRebuild(RestoreFlow& flow, bool planOnShow);
    std::optional<RestoreFlow::RecoveryCheck> CheckRecoveryData(bool planOnShow);
    bool RebuildFromRecovery(RestoreFlow& flow, const recovery::RecoveryFindings& findings);
    void DropKeptAside();

    // The plans: a plan on show, or one message and nothing else changed. ShowRestorePlan says
    // whether the plan came about.
    void ShowDicePlan(const QString& path);
    bool ShowRestorePlan(const QString& folder);
    // Open, or a diced file dropped: the plan of the set path belongs to, or the window as it was.
    void OpenDicedSet(const std::string& path);

private:
    void FormCreate();
    void BuildMenu();
    void BuildToolBar(QWidget* client);
    void BuildPanel(QWidget* client);
    void RelateCaptions();
    void FitWindow();
    void SetCommands(bool dice, bool restore);
    void ShowDiceRows(bool shown);
    void ShowReadersLine(bool dicePlan);
    void SetLabel(QLabel* label, const QString& text);
    void SetPathLabel(QLabel* label, const std::string& path);
    void ShowSetAtWork(const QString& doing);  // frm_main_rebuild.cpp
    void ShowRefusal(const Refusal& refusal);
    // Whether this user can create files in folder; when not, says so, naming the folder.
    bool TargetTakesFiles(const std::string& folder, const char* caption);
    // The same for the plan's TargetFolder, which is marked in the panel while it takes no files.
    bool PlanTargetTakesFiles(const char* caption);
    void MarkTargetFolder(const std::optional<Refusal>& refusal);
    // The one red of a marked label on the panel (the count, the size fault, the target folder).
    void MarkLabel(QLabel* label, bool marked);
    // The size of the plan on show, frm_main_size.cpp: the plan's size fault on the panel (Dice
    // enabled only without one), and a new size taken.
    void BuildSizeFault();
    void ShowSizeFault(DiceSizeFault fault);
    void TakeDiceSize(int64_t size);
    bool DicePlanShown() const;
    // Runs job on a worker thread while the window's event loop goes on; returns when it has
    // ended. A cancelled job is reported with cancelledText; an exception is thrown again here.
    JobOutcome RunJob(const std::function<JobOutcome(UserDialogue&)>& job, const char* cancelledText);
    std::vector<QObject*> JobLockedControls() const;
    // Asks the job under way to stop, and says at once that it is stopping.
    void StopJob();
    // The same, the program to quit once the job has cleaned up; the first asks the user first.
    bool AskToStopAndQuit();
    void StopToQuit();

    // Scrambling or encryption, frm_main_protection.cpp: the kind chosen, whether it has its
    // password, the state's DiceProtection set from the box, and the plan's line.
    void BuildProtectionChoice();
    Protection ProtectionKind() const;
    bool PasswordChosen() const;
    bool SyncDiceProtection();  // whether DiceProtection changed
    void TakeProtection(Protection kind);
    void ProtectionChanged();
    void ShowProtectionLine(bool dicePlan);
    // The size of the file the set on show restores: an encrypted set records its payload's.
    int64_t RestoredSize() const;
    void AutoPassphraseClick();
    void ManualPassphraseClick();

    JobState& state_;
    std::vector<recovery::KeptCopy> keptAside_;  // damaged diced files moved aside by a rebuild
    RestoreFlow restoreFlow_;             // the restore of the set on show, from its opening on
    PlanEnvironment environment_;
    std::unique_ptr<WindowDialogue> ui_;
    bool jobRunning_ = false;
    bool quitAfterJob_ = false;  // closing was asked for during a job
    std::atomic<bool> workerDone_{false};  // the job's thread has finished, clean-up included
    std::atomic<bool> askingToQuit_{false};  // the user is being asked whether to stop and quit
};

}  // namespace quarvel
