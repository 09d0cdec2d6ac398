// The controls of the main window, built in code at their designed places. Where the font is
// larger than designed, labels grow with their text and buttons widen, so no caption is clipped.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include "app/core_text.h"
#include "app/frm_main.h"
#include "app/help_viewer.h"
#include "app/toolbar_button.h"
#include "app/toolbar_icons.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {

constexpr int kClientWidth = 427;
constexpr int kToolBarHeight = 58;
constexpr int kPanelHeight = 262;

// A separator line of the panel: only its top edge is drawn, etched into the face.
class Bevel : public QFrame {
public:
    Bevel(const char* name, int left, int top, QWidget* parent) : QFrame(parent) {
        setObjectName(name);
        setGeometry(left, top, 401, 5);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

QAction* MakeAction(const char* name, const QString& text, QMenu* menu) {
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

QMenu* MakeMenu(const char* name, const QString& title, QWidget* parent) {
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(name);
    return menu;
}

QLabel* MakeLabel(const char* name, const QString& text, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(const char* name, const QString& text, QRect designed, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    designed.setWidth(std::max(designed.width(), button->fontMetrics().horizontalAdvance(text) + 12));
    designed.setHeight(std::max(designed.height(), button->fontMetrics().height() + 6));
    button->setGeometry(designed);
    return button;
}

}  // namespace

void TFrmMain::BuildMenu() {
    MnuFile = MakeMenu("MnuFile", tr("&File"), this);
    MnuNew = MakeAction("MnuNew", tr("&New..."), MnuFile);
    MnuNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    MnuOpen = MakeAction("MnuOpen", tr("&Open..."), MnuFile);
    MnuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    N1 = MnuFile->addSeparator();
    N1->setObjectName("N1");
    MnuExit = MakeAction("MnuExit", tr("E&xit"), MnuFile);

    MnuActions = MakeMenu("MnuActions", tr("&Actions"), this);
    MnuDice = MakeAction("MnuDice", tr("&Dice File"), MnuActions);
    MnuRestore = MakeAction("MnuRestore", tr("&Restore File"), MnuActions);

    MnuOptions = MakeMenu("MnuOptions", tr("&Options"), this);
    MnuDiceFileSize = MakeAction("MnuDiceFileSize", tr("&Change Diced File Size..."), MnuOptions);
    MnuChngPwrd = MakeMenu("MnuChngPwrd", tr("Change &Password..."), MnuOptions);
    MnuOptions->addMenu(MnuChngPwrd);
    MnuAutoPWrd = MakeAction("MnuAutoPWrd", tr("&Auto..."), MnuChngPwrd);
    MnuManualPWrd = MakeAction("MnuManualPWrd", tr("&Manual..."), MnuChngPwrd);
    BuildRecoveryMenu();

    MnuHelp = MakeMenu("MnuHelp", tr("&Help"), this);
    MnuContents = MakeAction("MnuContents", tr("&Contents"), MnuHelp);
    MnuContents->setShortcut(Qt::Key_F1);
    MnuContents->setShortcutContext(Qt::WindowShortcut);
    addAction(MnuContents);  // F1 works wherever the focus is in the window
    N2 = MnuHelp->addSeparator();
    N2->setObjectName("N2");
    MnuAbout = MakeAction("MnuAbout", tr("&About Quarvel..."), MnuHelp);

    for (QMenu* menu : {MnuFile, MnuActions, MnuOptions, MnuHelp}) menuBar()->addMenu(menu);
    for (QObject* topic : {static_cast<QObject*>(MnuFile), static_cast<QObject*>(MnuOptions),
                           static_cast<QObject*>(MnuHelp), static_cast<QObject*>(MnuContents)})
        topic->setProperty("helpContext", kHelpMainWindow);

    connect(MnuNew, &QAction::triggered, this, &TFrmMain::MnuNewClick);
    connect(MnuOpen, &QAction::triggered, this, &TFrmMain::MnuOpenClick);
    connect(MnuExit, &QAction::triggered, this, &TFrmMain::MnuExitClick);
    connect(MnuDice, &QAction::triggered, this, &TFrmMain::MnuDiceClick);
    connect(MnuRestore, &QAction::triggered, this, &TFrmMain::MnuRestoreClick);
    connect(MnuDiceFileSize, &QAction::triggered, this, &TFrmMain::BtnChangeDiceSizeClick);
    connect(MnuAutoPWrd, &QAction::triggered, this, &TFrmMain::MnuAutoPWrdClick);
    connect(MnuManualPWrd, &QAction::triggered, this, &TFrmMain::MnuManualPWrdClick);
    connect(MnuContents, &QAction::triggered, this, &TFrmMain::MnuContentsClick);
    connect(MnuAbout, &QAction::triggered, this, &TFrmMain::MnuAboutClick);
}

void TFrmMain::BuildToolBar(QWidget* client) {
    ToolBar1 = new QToolBar(client);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setAutoFillBackground(true);
    ToolBar1->setBackgroundRole(QPalette::Button);
    ToolBar1->setGeometry(0, 0, kClientWidth, kToolBarHeight);

    auto button = [this](const char* name, const QString& caption, int picture, void (TFrmMain::*handler)()) {
        auto* tool = new ToolbarButton(ToolBar1);
        tool->setObjectName(name);
        tool->setText(caption);
        tool->setAccessibleName(caption.trimmed());  // the padding is for the eye only
        tool->setIcon(ToolbarIcon(picture));
        tool->setIconSize(QSize(32, 32));
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setAutoRaise(true);
        tool->setFocusPolicy(Qt::NoFocus);
        connect(tool, &QToolButton::clicked, this, handler);
        return tool;
    };
    TlbtnNew = button("TlbtnNew", "    " + tr("New") + "    ", 0, &TFrmMain::MnuNewClick);
    TlbtnOpen = button("TlbtnOpen", " " + tr("Open") + " ", 1, &TFrmMain::MnuOpenClick);
    ToolButton1 = new QWidget(ToolBar1);
    ToolButton1->setObjectName("ToolButton1");
    TlbtnDice = button("TlbtnDice", tr("Dice"), 2, &TFrmMain::MnuDiceClick);
    TlbtnRestore = button("TlbtnRestore", tr("Restore"), 3, &TFrmMain::MnuRestoreClick);

    int left = 2;  // the first button's indent
    for (QWidget* item : {static_cast<QWidget*>(TlbtnNew), static_cast<QWidget*>(TlbtnOpen), ToolButton1,
                          static_cast<QWidget*>(TlbtnDice), static_cast<QWidget*>(TlbtnRestore)}) {
        // The designed width, or more for a caption a language makes longer.
        const int width = item == ToolButton1 ? 8 : std::max(ToolbarButton::kWidth, item->sizeHint().width());
        item->setGeometry(left, 2, width, 52);
        left += width;
    }

    auto* edge = new QFrame(ToolBar1);  // the toolbar's edge line along its bottom
    edge->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    edge->setGeometry(0, kToolBarHeight - 2, kClientWidth, 2);
}

void TFrmMain::BuildPanel(QWidget* client) {
    PnlFileInfo = new QWidget(client);
    PnlFileInfo->setObjectName("PnlFileInfo");
    PnlFileInfo->setProperty("helpContext", kHelpMainWindow);
    PnlFileInfo->setAutoFillBackground(true);
    PnlFileInfo->setBackgroundRole(QPalette::Button);
    PnlFileInfo->setGeometry(0, kToolBarHeight, kClientWidth, kPanelHeight);
    QWidget* panel = PnlFileInfo;

    Label1 = MakeLabel("Label1", tr("File name:"), 12, 16, panel);
    LblFileName = MakeLabel("LblFileName", "a filename", 12, 30, panel);
    Bevel2 = new Bevel("Bevel2", 10, 47, panel);
    Label5 = MakeLabel("Label5", tr("File size:"), 12, 52, panel);
    LblFileSize = MakeLabel("LblFileSize", "aFileSize", 11, 67, panel);
    // On the row of the size that makes the set a large one, in line with the recovery data's line.
    LblLargeSet = MakeLabel("LblLargeSet", CoreText(kLargeSetText), kLargeSetLeft, 67, panel);
    LblLargeSet->hide();
    Bevel5 = new Bevel("Bevel5", 10, 83, panel);
    Label2 = MakeLabel("Label2", tr("Target folder:"), 12, 89, panel);
    LblTargetFolder = MakeLabel("LblTargetFolder", "aFolder", 12, 103, panel);
    BtnChangeDir = MakeButton("BtnChangeDir", tr("Change..."), QRect(332, 92, 61, 21), panel);
    Bevel1 = new Bevel("Bevel1", 10, 119, panel);
    Label4 = MakeLabel("Label4", tr("# of diced files:"), 12, 125, panel);
    LblDicedFileNumber = MakeLabel("LblDicedFileNumber", "dice file number", 12, 139, panel);
    Bevel4 = new Bevel("Bevel4", 10, 155, panel);
    Label3 = MakeLabel("Label3", tr("Diced filesize:"), 12, 161, panel);
    LblDicedFileSize = MakeLabel("LblDicedFileSize", "a size", 12, 175, panel);
    BtnChangeDiceSize = MakeButton("BtnChangeDiceSize", tr("Change..."), QRect(332, 164, 61, 21), panel);
    Bevel3 = new Bevel("Bevel3", 10, 192, panel);
    RelateCaptions();

    ChkPassword = new QCheckBox(tr("Include &Password"), panel);
    ChkPassword->setObjectName("ChkPassword");
    ChkPassword->setProperty("helpContext", kHelpPassword);
    ChkPassword->setGeometry(12, 204, std::max(117, ChkPassword->sizeHint().width()), 17);

    BtnCancel = MakeButton("BtnCancel", tr("Cancel"), QRect(178, 202, 84, 21), panel);
    auto* escape = new QShortcut(Qt::Key_Escape, BtnCancel);  // active while the panel shows
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &TFrmMain::BtnCancelClick);

    ProgressBar1 = new SteppedProgressBar(panel);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(12, 236, 401, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // The wait text stands just above the bar's right end, in line with Cancel's caption, where a
    // job's progress is watched; over the bar it would hide the part of it in its middle. A long
    // text takes a second line there.
    LblWait = MakeLabel("LblWait", "", 12, 240, panel);
    const int waitLeft = BtnCancel->geometry().right() + 8;
    const int waitTop = BtnCancel->y() + (BtnCancel->height() - LblWait->fontMetrics().height()) / 2;
    LblWait->setGeometry(waitLeft, waitTop, ProgressBar1->geometry().right() + 1 - waitLeft,
                         ProgressBar1->y() - 1 - waitTop);
    LblWait->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LblWait->setWordWrap(true);
    LblWait->hide();

    // The buttons stay on top should a long label reach under them.
    for (QWidget* button : {BtnChangeDir, BtnChangeDiceSize}) button->raise();
    setTabOrder(BtnCancel, BtnChangeDir);
    setTabOrder(BtnChangeDir, BtnChangeDiceSize);
    setTabOrder(BtnChangeDiceSize, ChkPassword);

    // Two buttons share the caption "Change...": a screen reader tells them apart by these.
    BtnChangeDir->setAccessibleDescription(tr("Change target folder"));
    BtnChangeDiceSize->setAccessibleDescription(tr("Change diced file size"));

    connect(BtnChangeDir, &QPushButton::clicked, this, &TFrmMain::BtnChangeDirClick);
    connect(BtnChangeDiceSize, &QPushButton::clicked, this, &TFrmMain::BtnChangeDiceSizeClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmMain::BtnCancelClick);
    PnlFileInfo->hide();
}

// Each value of the panel is related to its caption, so that a screen reader says what it is: the
// caption labels the value (the relation a label has with its buddy; no caption carries an access
// key, so nothing else comes of it).
void TFrmMain::RelateCaptions() {
    const std::pair<QLabel*, QLabel*> rows[] = {{Label1, LblFileName},      {Label5, LblFileSize},
                                                {Label2, LblTargetFolder},  {Label4, LblDicedFileNumber},
                                                {Label3, LblDicedFileSize}};
    for (const auto& [caption, value] : rows) caption->setBuddy(value);
}

}  // namespace quarvel
