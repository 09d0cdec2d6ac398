#include "app/frm_about.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>
#include <algorithm>

#include "app/about_pictures.h"
#include "app/form_font.h"
#include "app/shown_focus.h"

namespace quarvel {

const char* const kMakerAddress = "The Quarvel Project\n1 Example Street\nExampleton EX 00000";
const char* const kMakerHost = "quarvel.example.org";
const char* const kMakerWebUrl = "https://quarvel.example.org";
const char* const kMakerEmail = "info@quarvel.example.org";
const char* const kCopyrightLine = "\u00A9 2026 The Quarvel Project";

namespace {

// The box's client area: the designed width, and the height that the outer height of 473
// pixels leaves under a usual title bar; the controls reach down to 436.
constexpr int kClientWidth = 245;
constexpr int kClientHeight = 444;
constexpr int kSheetHeight = 411;       // down to OK, which keeps its place at the bottom
constexpr int kLeastClientHeight = 120;  // below this nothing is readable anyway
constexpr int kGuessedFrameHeight = 40;  // a title bar and a border, until the desktop tells

const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kSilver(192, 192, 192);

QFrame* MakePanel(const char* name, const QRect& place, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    panel->setGeometry(place);
    return panel;
}

// A label of fixed size that centres its text both ways and lets what lies beneath show.
QLabel* MakeLabel(const char* name, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

// A label on a panel draws with the panel's button text colour unless told otherwise, so the
// role is set along with the colour.
void Colour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setForegroundRole(QPalette::WindowText);
}

// Grows a label about its centre, as far as its parent allows, when its text needs more room in
// this font than the designed font did.
void FitToText(QLabel* label) {
    const QSize needed =
        label->fontMetrics().boundingRect(QRect(), Qt::AlignCenter, label->text()).size() + QSize(4, 0);
    const QSize room = label->parentWidget()->size();
    QRect place = label->geometry();
    const QPoint centre = place.center();
    place.setWidth(std::min(std::max(place.width(), needed.width()), room.width()));
    place.setHeight(std::min(std::max(place.height(), needed.height()), room.height()));
    place.moveLeft(std::clamp(centre.x() - place.width() / 2, 0, room.width() - place.width()));
    place.moveTop(std::clamp(centre.y() - place.height() / 2, 0, room.height() - place.height()));
    label->setGeometry(place);
}

void Bold(QLabel* label, int pixels = 0) {
    QFont font = label->font();
    font.setBold(true);
    if (pixels > 0) font.setPixelSize(pixels);
    label->setFont(font);
}

}  // namespace

TFrmAbout::TFrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmAbout");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFont(DesignedFont());
    BuildControls();
    FormCreate();
    FitScreen();
    ShowFocusOnOpening(this);
}

void TFrmAbout::BuildControls() {
    // The sheet lets the box's own tiles show through, so the background stays put as it scrolls.
    Sheet = new QWidget;
    Sheet->setObjectName("Sheet");
    Sheet->setFixedSize(kClientWidth, kSheetHeight);
    SheetView = new QScrollArea(this);
    SheetView->setObjectName("SheetView");
    SheetView->setFrameShape(QFrame::NoFrame);
    SheetView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SheetView->setWidget(Sheet);
    for (QWidget* see : {static_cast<QWidget*>(SheetView), SheetView->viewport(), Sheet}) {
        see->setAutoFillBackground(false);
        see->setFocusPolicy(Qt::NoFocus);
    }
    SheetView->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);

    ImgBackground = new QLabel(Sheet);
    ImgBackground->setObjectName("ImgBackground");
    ImgBackground->setPixmap(BackgroundTile(devicePixelRatioF()));
    ImgBackground->setGeometry(-8, -4, 128, 128);
    ImgBackground->hide();

    Panel1 = MakePanel("Panel1", QRect(20, 14, 206, 76), Sheet);
    LblAppName = MakeLabel("LblAppName", QRect(-128, 7, 461, 19), Panel1);
    Bold(LblAppName);
    LblVersion = MakeLabel("LblVersion", QRect(-124, 30, 453, 16), Panel1);
    Colour(LblVersion, kMaroon);
    LblCopyright = MakeLabel("LblCopyright", QRect(-148, 52, 501, 15), Panel1);

    Panel3 = MakePanel("Panel3", QRect(20, 100, 206, 76), Sheet);
    QPalette silver = Panel3->palette();
    silver.setColor(QPalette::Button, kSilver);
    Panel3->setPalette(silver);
    ImgLogo = MakeLabel("ImgLogo", QRect(1, 1, 204, 74), Panel3);
    ImgLogo->setPixmap(AboutLogo(devicePixelRatioF()));
    ImgLogo->setAccessibleName(tr("Program logo"));

    Panel4 = MakePanel("Panel4", QRect(20, 301, 206, 81), Sheet);
    LblAddress = MakeLabel("LblAddress", QRect(1, 9, 205, 49), Panel4);
    LblEmail = MakeLabel("LblEmail", QRect(21, 56, 169, 18), Panel4);
    Colour(LblEmail, kNavy);
    Bold(LblEmail);

    LblUrl = MakeLabel("LblUrl", QRect(20, 386, 205, 22), Sheet);
    Colour(LblUrl, kMaroon);
    Bold(LblUrl, 19);
    for (QLabel* link : {LblEmail, LblUrl}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }

    BtnOK = new QPushButton(tr("OK"), this);
    BtnOK->setObjectName("BtnOK");
    BtnOK->setGeometry(20, 411, 206, 25);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &TFrmAbout::BtnOKClick);
}

void TFrmAbout::FormCreate() {
    background_ = ImgBackground->pixmap().copy();
    const QString title = QApplication::applicationDisplayName();
    setWindowTitle(tr("About %1").arg(title));
    LblAddress->setText(kMakerAddress);
    LblUrl->setText(kMakerHost);
    LblEmail->setText(kMakerEmail);
    LblVersion->setText(tr("Version %1").arg(QUARVEL_VERSION));
    LblCopyright->setText(QString::fromUtf8(kCopyrightLine));
    LblAppName->setText(title);
    for (QLabel* label : {LblAddress, LblEmail, LblUrl}) FitToText(label);
}

// The designed height where the screen has room for it; else as tall as the screen's free
// height allows, the sheet scrolling with a bar beside it and OK below it.
void TFrmAbout::FitScreen() {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const int room = shown ? shown->availableGeometry().height() - FrameHeight() : kClientHeight;
    const int height = std::clamp(room, kLeastClientHeight, kClientHeight);
    const int bar = height < kClientHeight ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SheetView) : 0;
    setFixedSize(kClientWidth + bar, height);
    const int okTop = height - (kClientHeight - kSheetHeight);
    SheetView->setGeometry(0, 0, kClientWidth + bar, okTop);
    BtnOK->move(BtnOK->x(), okTop);
    BtnOK->raise();
}

// The frame is known once a window has been on screen: the box's own, else the main window's.
int TFrmAbout::FrameHeight() const {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    for (const QWidget* window : {static_cast<const QWidget*>(this), owner}) {
        if (window == nullptr || !window->isVisible()) continue;
        const int frame = window->frameGeometry().height() - window->geometry().height();
        if (frame > 0) return frame;
    }
    return kGuessedFrameHeight;
}

void TFrmAbout::paintEvent(QPaintEvent*) { FormPaint(); }

// The tile repeats from the top left corner; the panels and the button cover it where they lie.
void TFrmAbout::FormPaint() {
    if (background_.isNull()) return;
    QPainter painter(this);
    const QSize tile = background_.deviceIndependentSize().toSize();
    for (int y = 0; y < height(); y += tile.height())
        for (int x = 0; x < width(); x += tile.width()) painter.drawPixmap(x, y, background_);
}

// Centred with its frame, which a shortened box fills the screen's free height with.
void TFrmAbout::showEvent(QShowEvent* event) {
    FitScreen();
    if (const QScreen* shown = screen()) {
        const QRect free = shown->availableGeometry();
        move(free.left() + (free.width() - width()) / 2, free.top() + (free.height() - height() - FrameHeight()) / 2);
    }
    QDialog::showEvent(event);
    BtnOK->setFocus(Qt::OtherFocusReason);
    // Shown on a screen of another pixel ratio than the one it was made for: drawn again for it.
    if (!qFuzzyCompare(background_.devicePixelRatio(), devicePixelRatioF())) {
        ImgBackground->setPixmap(BackgroundTile(devicePixelRatioF()));
        ImgLogo->setPixmap(AboutLogo(devicePixelRatioF()));
        background_ = ImgBackground->pixmap().copy();
    }
}

bool TFrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LblUrl) LblUrlClick();
        if (watched == LblEmail) LblEmailClick();
    }
    return QDialog::eventFilter(watched, event);
}

// What the desktop makes of the address is its own affair; the box stays open either way.
void TFrmAbout::LblUrlClick() { QDesktopServices::openUrl(QUrl(kMakerWebUrl)); }

void TFrmAbout::LblEmailClick() { QDesktopServices::openUrl(QUrl(QString("mailto:") + kMakerEmail)); }

void TFrmAbout::BtnOKClick() { accept(); }

}  // namespace quarvel
