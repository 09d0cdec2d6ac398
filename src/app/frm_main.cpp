// The main window itself: its frame and start-up, and the commands of the File and Actions
// menus (New, Open, Dice, Restore, Cancel, Exit, help), each one call into the core.
#include "app/frm_main.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help_viewer.h"
#include "app/toolbar_icons.h"
#include "app/window_dialogue.h"
#include "common/command_boundary.h"
#include "jobs/dice_engine.h"
#include "jobs/dice_plan.h"
#include "format/set_check.h"
#include "jobs/restore_engine.h"
#include "protect/password.h"
#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {

constexpr int kClientWidth = 427;
constexpr int kClientHeight = 58 + 262;  // the toolbar and the panel below it
constexpr int kDesignedFontPixels = 11;

}  // namespace

TFrmMain::TFrmMain(JobState& state, WindowPrompts& prompts, PlanEnvironment environment, QWidget* parent)
    : QMainWindow(parent), state_(state), environment_(std::move(environment)) {
    setObjectName("FrmMain");
    setWindowTitle(kApplicationTitle);
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setProperty("helpContext", kHelpMainWindow);
    QFont designed = font();
    designed.setPixelSize(kDesignedFontPixels);
    setFont(designed);

    BuildMenu();
    auto* edge = new QFrame(this);
    auto* client = new QWidget(edge);
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Base);  // the white that shows while no plan is on show
    auto* edgeLayout = new QVBoxLayout(edge);
    edgeLayout->setContentsMargins(0, 0, 0, 0);
    edgeLayout->addWidget(client);
    setCentralWidget(edge);
    BuildToolBar(client);
    BuildPanel(client);
    BuildProtectionChoice();

    ui_ = std::make_unique<WindowDialogue>(prompts, LblWait, ProgressBar1);
    SetCommands(false, false);
    setAcceptDrops(true);
    FormCreate();
    FitWindow();
    // A logout during a job is met as a close: asked when the desktop lets us, cleaned up always.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (!AgreeToEndSession(manager.allowsInteraction())) manager.cancel();
            manager.release();
        });
}

TFrmMain::~TFrmMain() = default;

WindowPrompts& TFrmMain::Ui() { return *ui_; }

void TFrmMain::FormCreate() {
    auto* edge = static_cast<QFrame*>(centralWidget());
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // 2 pixels, taken from the client area
    SetApplicationHelpFile(HelpFileFor(QCoreApplication::applicationDirPath()));
}

// Fixed size, centred on the screen.
void TFrmMain::FitWindow() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrmMain::SetCommands(bool dice, bool restore) {
    MnuDice->setEnabled(dice);
    TlbtnDice->setEnabled(dice);
    MnuRestore->setEnabled(restore);
    TlbtnRestore->setEnabled(restore);
}

// Which readers restore the set the plan makes: a large set's, an encrypted set's.
void TFrmMain::ShowReadersLine(bool dicePlan) {
    // Beside the size, which a language's unit may make longer than the room the panel gives it.
    LblLargeSet->move(std::max(kLargeSetLeft, LblFileSize->geometry().right() + 8), LblLargeSet->y());
    const char* readers = ReadersLine(ChosenProtection(state_) == Protection::Encrypt, state_.SourceSize);
    if (readers) LblLargeSet->setText(CoreText(readers));
    LblLargeSet->setVisible(dicePlan && readers != nullptr);
}

void TFrmMain::ShowDiceRows(bool shown) {
    for (QWidget* row : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(LblDicedFileSize),
                         static_cast<QWidget*>(BtnChangeDiceSize), static_cast<QWidget*>(Bevel3),
                         static_cast<QWidget*>(ChkPassword)})
        row->setVisible(shown);
    ShowReadersLine(shown);
    ShowProtectionLine(shown);
    // Named by the job the plan leads to; a check or a rebuild names it for its own run.
    ProgressBar1->setAccessibleName(shown ? tr("Dicing progress") : tr("Restoring progress"));
    ShowRecoveryPlan(shown);
}

void TFrmMain::SetLabel(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void TFrmMain::MnuNewClick() {
    RunCommand(Ui(), [this] {
        const std::string path = Ui().chooseFile(QV_TEXT("Quarvel", "Select File to Dice"), "");
        if (!path.empty()) ShowDicePlan(QString::fromStdString(path));
    });
}

void TFrmMain::MnuOpenClick() {
    RunCommand(Ui(), [this] {
        const std::string path = Ui().chooseFile(QV_TEXT("Quarvel", "Select any Diced File to Restore"),
                                                 QV_TEXT("Quarvel", "Diced files (*.qvl)"));
        if (!path.empty()) OpenDicedSet(path);
    });
}

// A ticked box with no password chosen (the box is disabled then) asks nothing: there is no
// password to show, and the dicing engine refuses to seal without one.
void TFrmMain::MnuDiceClick() {
    RunCommand(Ui(), [this] {
        if (!MnuDice->isEnabled()) return;  // a plan whose size does not suit its file is not diced
        // The folder may have changed since the plan was made; nothing is written where no file can be.
        if (!PlanTargetTakesFiles(kDiceRefusalCaption)) return;
        // An older set of the same name in the folder may be the only copy of an older file.
        if (!ConfirmReplaceSet(Ui(), state_)) return;
        // Only a scrambled set holds its password; an encrypted one holds nothing of it to confirm.
        const bool includePassword = ChkPassword->isChecked() && ProtectionKind() == Protection::Scramble;
        if (includePassword && !state_.CurrentPassword.empty()) {
            const Message question =
                Question(Said(QV_TEXT("Quarvel", "Diced files will contain the Password:\r\n%1\r\nProceed?"),
                              {Verbatim(PasswordToText(state_.CurrentPassword))}),
                         windowTitle().toStdString());
            if (!Ui().confirmDice(question)) return;
        }
        state_.IncludePassword = includePassword;
        SyncDiceProtection();
        const std::unique_ptr<WrittenSetObserver> recovery = RecoveryForDice();
        RunJob(
            [this, &recovery](UserDialogue& ui) {
                return DiceFile(state_, ui, recovery.get());
            },
            kDiceCancelledText);
    });
}

void TFrmMain::MnuRestoreClick() {
    RunCommand(Ui(), [this] {
        if (!PlanTargetTakesFiles(kRestoreRefusalCaption)) return;
        if (!OfferRebuild(restoreFlow_, true)) return;
        // The questions come first, here; only the copying waits for the worker.
        const std::variant<SettledRestore, JobOutcome> settled = restoreFlow_.settle(state_, Ui(), state_.TargetFolder);
        const SettledRestore* answers = std::get_if<SettledRestore>(&settled);
        if (answers == nullptr) return;
        const JobOutcome outcome = RunJob(
            [this, answers](UserDialogue& ui) { return RestoreSettled(state_, ui, *answers); }, kRestoreCancelledText);
        if (outcome == JobOutcome::Done) DropKeptAside();
    });
}

// During a job Cancel stops the job and leaves the plan on show.
void TFrmMain::BtnCancelClick() {
    if (jobRunning_) {
        StopJob();
        return;
    }
    RunCommand(Ui(), [this] {
        PnlFileInfo->hide();
        SetCommands(false, false);
    });
}

void TFrmMain::MnuExitClick() {
    RunCommand(Ui(), [this] { close(); });
}

void TFrmMain::MnuContentsClick() {
    RunCommand(Ui(), [this] { Ui().showHelpContents(); });
}

}  // namespace quarvel
