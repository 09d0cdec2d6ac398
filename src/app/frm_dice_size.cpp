#include "app/frm_dice_size.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "app/form_font.h"
#include "app/help_viewer.h"
#include "format/job_state.h"
#include "jobs/dice_plan.h"

namespace quarvel {

namespace {

constexpr int kDefaultItem = 0;
constexpr int kKilobyteItem = 1;
constexpr int kMegabyteItem = 2;
const char* const kItemCaptions[] = {"Default (1.4 MB)", "Kilobytes", "Megabytes"};

// The designed client area and the offset of the two buttons from its middle.
constexpr int kClientWidth = 267;
constexpr int kClientHeight = 198;
constexpr int kButtonOffset = 44;

QString SizeText(const QString& amount, int64_t bytes) {
    return " Diced file size: " + amount + " ( " + QString::number(bytes) + " bytes )";
}

}  // namespace

int DiceSizePosition(int64_t diceSize) {
    return static_cast<int>(diceSize > kLargestKilobyteSize ? diceSize / kMegabyteStep : diceSize / kKilobyteStep);
}

TFrmDiceSize::TFrmDiceSize(const JobState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName("FrmDiceSize");
    setWindowTitle("Choose diced file size");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setProperty("helpContext", kHelpDiceSize);
    setFont(DesignedFont());

    GrpBytes = new QGroupBox(this);
    GrpBytes->setObjectName("GrpBytes");
    GrpBytesItems = new QButtonGroup(this);
    GrpBytesItems->setObjectName("GrpBytesItems");
    auto* rows = new QVBoxLayout(GrpBytes);
    rows->setContentsMargins(8, 4, 8, 4);
    rows->setSpacing(2);
    for (int item = kDefaultItem; item <= kMegabyteItem; ++item) {
        auto* radio = new QRadioButton(kItemCaptions[item], GrpBytes);
        radio->setObjectName(QString("GrpBytesItem%1").arg(item));
        GrpBytesItems->addButton(radio, item);
        rows->addWidget(radio);
    }
    SetItemIndex(kDefaultItem);

    LblDiceSize = new QLabel(this);
    LblDiceSize->setObjectName("LblDiceSize");
    LblDiceSize->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LblDiceSize->setAutoFillBackground(true);
    LblDiceSize->setBackgroundRole(QPalette::Button);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setRange(1, 31);
    TrackBar1->setValue(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setCursor(Qt::PointingHandCursor);

    BtnOk = new QPushButton("OK", this);
    BtnOk->setObjectName("BtnOk");
    BtnCancel = new QPushButton("Cancel", this);
    BtnCancel->setObjectName("BtnCancel");
    // Enter takes the shown size wherever the focus is; only Cancel, Esc or the close box cancel.
    BtnOk->setDefault(true);
    BtnCancel->setAutoDefault(false);
    ArrangeControls();

    connect(GrpBytesItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) GrpBytesClick();
    });
    connect(TrackBar1, &QSlider::valueChanged, this, &TFrmDiceSize::TrackBar1Change);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmDiceSize::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmDiceSize::reject);
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, [this] { ShowHelpTopic(this, kHelpDiceSize); });
}

// The designed places, widened where this font needs more room than the designed one did; the
// widest label text decides the width, and everything stays centred.
void TFrmDiceSize::ArrangeControls() {
    const QFontMetrics metrics = fontMetrics();
    int textWidth = 0;
    for (const QString& text : {SizeText("1.4 MB", kDefaultDiceSize), SizeText("992 KB", kLargestKilobyteSize),
                                SizeText("31 MB", 31 * kMegabyteStep)})
        textWidth = std::max(textWidth, metrics.horizontalAdvance(text));
    const int labelWidth = std::max(229, textWidth + 8);
    const int labelHeight = std::max(17, metrics.height() + 4);
    const QSize group = GrpBytes->sizeHint().expandedTo(QSize(111, 69));
    const int width = std::max({kClientWidth, labelWidth + 38, group.width() + 16});
    const int middle = width / 2;

    const int groupGrowth = group.height() - 69;
    const int labelGrowth = groupGrowth + labelHeight - 17;
    GrpBytes->setGeometry(middle - group.width() / 2, 8, group.width(), group.height());
    LblDiceSize->setGeometry(middle - labelWidth / 2, 92 + groupGrowth, labelWidth, labelHeight);
    TrackBar1->setGeometry(7, 115 + labelGrowth, width - 14, 32);
    PlaceButton(BtnOk, QRect(middle - kButtonOffset - 30, 161 + labelGrowth, 61, 21));
    PlaceButton(BtnCancel, QRect(middle + kButtonOffset - 30, 161 + labelGrowth, 61, 21));
    const int buttonGrowth = BtnOk->height() - 21;
    setFixedSize(width, kClientHeight + labelGrowth + buttonGrowth);
}

int TFrmDiceSize::ItemIndex() const { return GrpBytesItems->checkedId(); }

void TFrmDiceSize::SetItemIndex(int index) {
    if (QAbstractButton* item = GrpBytesItems->button(index)) item->setChecked(true);
}

// Centred on the screen, and opened at the current size every time (also where the desktop
// does not make the new dialog the active window).
void TFrmDiceSize::showEvent(QShowEvent* event) {
    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    FormActivate();
}

// Each time the dialog becomes the active window again (back from help, say), an unconfirmed
// choice gives way to the current size.
void TFrmDiceSize::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TFrmDiceSize::FormActivate() {
    const int64_t size = state_.DiceSize;
    if (size <= kLargestKilobyteSize)
        SetItemIndex(kKilobyteItem);
    else if (size == kDefaultDiceSize)
        SetItemIndex(kDefaultItem);
    else
        SetItemIndex(kMegabyteItem);
    UpdateDiceSizeLabel();
}

void TFrmDiceSize::GrpBytesClick() { UpdateDiceSizeLabel(); }

void TFrmDiceSize::TrackBar1Change() { UpdateDiceSizeLabel(); }

void TFrmDiceSize::UpdateDiceSizeLabel() {
    const int position = TrackBar1->value();
    switch (ItemIndex()) {
        case kDefaultItem:
            TrackBar1->hide();
            LblDiceSize->setText(SizeText("1.4 MB", kDefaultDiceSize));
            break;
        case kKilobyteItem:
            TrackBar1->show();
            LblDiceSize->setText(SizeText(QString::number(position * 32) + " KB", int64_t{position} * kKilobyteStep));
            break;
        case kMegabyteItem:
            TrackBar1->show();
            LblDiceSize->setText(SizeText(QString::number(position) + " MB", int64_t{position} * kMegabyteStep));
            break;
        default:
            break;  // no item chosen: the label keeps its text
    }
}

void TFrmDiceSize::BtnOkClick() {
    const int position = TrackBar1->value();
    switch (ItemIndex()) {
        case kDefaultItem: done(kDefaultDiceSize); break;
        case kKilobyteItem: done(position * kKilobyteStep); break;
        case kMegabyteItem: done(position * kMegabyteStep); break;
        default: break;  // no item chosen: the dialog stays open
    }
}

// Cancel, Esc and the close box all give the one cancel result.
void TFrmDiceSize::reject() { done(kDiceSizeCancelled); }

}  // namespace quarvel
