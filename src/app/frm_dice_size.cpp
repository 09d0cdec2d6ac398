#include "app/frm_dice_size.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core_text.h"
#include "app/form_font.h"
#include "app/help_viewer.h"
#include "app/radio_run.h"
#include "app/shown_size.h"
#include "app/shown_focus.h"
#include "format/job_state.h"
#include "jobs/dice_plan.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {

constexpr int kDefaultItem = 0;
constexpr int kKilobyteItem = 1;
constexpr int kMegabyteItem = 2;
constexpr int kLargerItem = 3;
constexpr int kPiecesItem = 4;
const char* const kItemCaptions[] = {QT_TRANSLATE_NOOP("quarvel::TFrmDiceSize", "Default (1.4 MB)"),
                                     QT_TRANSLATE_NOOP("quarvel::TFrmDiceSize", "Kilobytes"),
                                     QT_TRANSLATE_NOOP("quarvel::TFrmDiceSize", "Megabytes")};
const char* const kLargerCaption = QT_TRANSLATE_NOOP("quarvel::TFrmDiceSize", "Larger");
const char* const kOtherSizeCaption = QT_TRANSLATE_NOOP("quarvel::TFrmDiceSize", "Other size");

// The other size's field, in MB or GB (jobs/dice_sizes.h says what it takes).
constexpr int kMegabyteUnit = 0;
constexpr int kGigabyteUnit = 1;
constexpr int64_t kUnitBytes[] = {kMegabyteStep, kGigabyte};
// The locale's decimal separator stands in the core's reading and writing of the field as this
// one character, so that a separator of any length or script is taken as the locale writes it.
constexpr char kPoint = '\x1f';

std::optional<int64_t> ReadField(const QString& typed, int unit) {
    QString text = typed;
    text.replace(QLocale().decimalPoint(), QString(QChar(kPoint)));
    return ReadOtherSize(text.toStdString(), kPoint, kUnitBytes[unit]);
}

QString FieldText(int64_t size, int unit) {
    return QString::fromStdString(OtherSizeText(size, kPoint, kUnitBytes[unit])).replace(QChar(kPoint), QLocale().decimalPoint());
}

// The designed client area and the offset of the two buttons from its middle.
constexpr int kClientWidth = 267;
constexpr int kClientHeight = 198;
constexpr int kButtonOffset = 44;

QString SizeText(const QString& amount, int64_t bytes) {
    return TFrmDiceSize::tr(" Diced file size: %1 ( %2 bytes )").arg(amount, NumberShown(bytes));
}

// A size by its name, as the core names it.
QString SizeText(int64_t bytes) { return SizeText(CoreText(DiceSizePhrase(bytes)), bytes); }

// Why a number of pieces was not taken.
QString NoPiecesText(int pieces) {
    return " " + TFrmDiceSize::tr("No diced file size cuts this file into %1 pieces").arg(pieces);
}

// The controls whose caption is elsewhere or none, named for a screen reader.
void NameUncaptioned(TFrmDiceSize& d) {
    d.GrpBytes->setAccessibleName(TFrmDiceSize::tr("Diced file size"));
    d.TrackBar1->setAccessibleName(TFrmDiceSize::tr("Size in steps"));
    d.CmbLargerSize->setAccessibleName(TFrmDiceSize::tr("Larger size"));
    d.TxtLargerSize->setAccessibleName(TFrmDiceSize::tr("Other size"));
    d.CmbLargerUnit->setAccessibleName(TFrmDiceSize::tr("Unit of the other size"));
    d.GrpBytesPieces->setAccessibleName(TFrmDiceSize::tr("Into a number of pieces"));
    d.SpnPieces->setAccessibleName(TFrmDiceSize::tr("Number of pieces"));
}

}  // namespace

int DiceSizePosition(int64_t diceSize) {
    return static_cast<int>(diceSize > kLargestKilobyteSize ? diceSize / kMegabyteStep : diceSize / kKilobyteStep);
}

TFrmDiceSize::TFrmDiceSize(const JobState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName("FrmDiceSize");
    setWindowTitle(tr("Choose diced file size"));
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
        auto* radio = new QRadioButton(tr(kItemCaptions[item]), GrpBytes);
        radio->setObjectName(QString("GrpBytesItem%1").arg(item));
        GrpBytesItems->addButton(radio, item);
        rows->addWidget(radio);
    }
    BuildLargerItem(rows);
    BuildPiecesItem(rows);
    SetItemIndex(kDefaultItem);
    new RadioRun(GrpBytesItems->buttons() << GrpBytesLarger << GrpBytesPieces, this);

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

    BtnOk = new QPushButton(tr("OK"), this);
    BtnOk->setObjectName("BtnOk");
    BtnCancel = new QPushButton(tr("Cancel"), this);
    BtnCancel->setObjectName("BtnCancel");
    // Enter takes the shown size wherever the focus is; only Cancel, Esc or the close box cancel.
    BtnOk->setDefault(true);
    BtnCancel->setAutoDefault(false);
    ArrangeControls();
    NameUncaptioned(*this);
    ShowFocusOnOpening(this);

    JoinItemsByHand();
    connect(CmbLargerSize, &QComboBox::currentIndexChanged, this, &TFrmDiceSize::LargerSizeChange);
    connect(TxtLargerSize, &QLineEdit::textChanged, this, &TFrmDiceSize::UpdateDiceSizeLabel);
    connect(CmbLargerUnit, &QComboBox::currentIndexChanged, this, &TFrmDiceSize::ConvertOtherSize);
    // A number of pieces set chooses its item.
    connect(SpnPieces, &QSpinBox::valueChanged, this, [this] {
        GrpBytesPieces->setChecked(true);
        UpdateDiceSizeLabel();
    });
    connect(TrackBar1, &QSlider::valueChanged, this, &TFrmDiceSize::TrackBar1Change);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmDiceSize::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmDiceSize::reject);
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, [this] { ShowHelpTopic(this, kHelpDiceSize); });
}

// "Larger" joins the three items in their box; the radio group holds only the three, so the
// items outside it exclude them by hand, and a RadioRun walks all five with the arrow keys.
// Exclusive on its own, "Larger" is a radio button to a screen reader too.
void TFrmDiceSize::BuildLargerItem(QBoxLayout* rows) {
    GrpBytesLarger = new QRadioButton(tr(kLargerCaption), GrpBytes);
    GrpBytesLarger->setObjectName("GrpBytesItem3");
    GrpBytesLarger->setAutoExclusive(true);
    rows->addWidget(GrpBytesLarger);

    PnlLarger = new QWidget(this);
    PnlLarger->setObjectName("PnlLarger");
    auto* row = new QHBoxLayout(PnlLarger);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    CmbLargerSize = new QComboBox(PnlLarger);
    CmbLargerSize->setObjectName("CmbLargerSize");
    for (const DiceSizePreset& preset : kDiceSizePresets)
        CmbLargerSize->addItem(CoreText(PresetPhrase(preset)), QVariant::fromValue<qint64>(preset.bytes));
    CmbLargerSize->addItem(tr(kOtherSizeCaption), QVariant::fromValue<qint64>(0));
    TxtLargerSize = new QLineEdit(FieldText(kSmallestOtherSize, kMegabyteUnit), PnlLarger);
    TxtLargerSize->setObjectName("TxtLargerSize");
    TxtLargerSize->setAlignment(Qt::AlignRight);
    TxtLargerSize->setMaximumWidth(TxtLargerSize->fontMetrics().horizontalAdvance("63.9990234375") + 12);
    CmbLargerUnit = new QComboBox(PnlLarger);
    CmbLargerUnit->setObjectName("CmbLargerUnit");
    CmbLargerUnit->addItems({tr("MB"), tr("GB")});
    row->addWidget(CmbLargerSize, 1);
    row->addWidget(TxtLargerSize);
    row->addWidget(CmbLargerUnit);
    EnableOtherSize();
    PnlLarger->hide();
}

// "Into" [N] "pieces" joins "Larger" in the box, as one more item outside the radio group.
void TFrmDiceSize::BuildPiecesItem(QBoxLayout* rows) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    GrpBytesPieces = new QRadioButton(tr("Into"), GrpBytes);  // a sibling of "Larger": they exclude each other
    GrpBytesPieces->setObjectName("GrpBytesItem4");
    GrpBytesPieces->setAutoExclusive(true);
    SpnPieces = new QSpinBox(GrpBytes);
    SpnPieces->setObjectName("SpnPieces");
    SpnPieces->setRange(2, kMaxDicedFiles);
    LblPieces = new QLabel(tr("pieces"), GrpBytes);
    LblPieces->setObjectName("LblPieces");
    LblPieces->setBuddy(SpnPieces);
    row->addWidget(GrpBytesPieces);
    row->addWidget(SpnPieces);
    row->addWidget(LblPieces);
    row->addStretch(1);
    rows->addLayout(row);
    SetDicePlanSource(std::nullopt);
}

// The radio group holds only the first three items, so they and the two outside it ("Larger",
// "Into N pieces") exclude each other by hand.
void TFrmDiceSize::JoinItemsByHand() {
    const QList<QRadioButton*> outside{GrpBytesLarger, GrpBytesPieces};
    connect(GrpBytesItems, &QButtonGroup::idToggled, this, [this, outside](int, bool checked) {
        if (!checked) return;
        for (QRadioButton* item : outside) {
            item->setAutoExclusive(false);  // an exclusive button keeps itself checked
            item->setChecked(false);
            item->setAutoExclusive(true);
        }
        GrpBytesClick();
    });
    for (QRadioButton* item : outside) {
        connect(item, &QRadioButton::toggled, this, [this](bool checked) {
            if (!checked) return;
            if (QAbstractButton* chosen = GrpBytesItems->checkedButton()) {
                GrpBytesItems->setExclusive(false);  // an exclusive group keeps its one checked item
                chosen->setChecked(false);
                GrpBytesItems->setExclusive(true);
            }
            GrpBytesClick();
        });
        // A click on the chosen item keeps it chosen, as a click on the group's items does.
        connect(item, &QRadioButton::clicked, this, [item] { item->setChecked(true); });
    }
}

void TFrmDiceSize::SetDicePlanSource(std::optional<int64_t> sourceSize) {
    planSource_ = sourceSize;
    for (QWidget* control : {static_cast<QWidget*>(GrpBytesPieces), static_cast<QWidget*>(SpnPieces),
                             static_cast<QWidget*>(LblPieces)})
        control->setEnabled(sourceSize.has_value());
}

// The designed places, widened where this font needs more room than the designed one did; the
// widest label text decides the width, and everything stays centred.
void TFrmDiceSize::ArrangeControls() {
    const QFontMetrics metrics = fontMetrics();
    int textWidth = 0;
    const int64_t widestField = kLargestOtherSize;
    const int64_t widestPieces = kLargestDiceSize - 2;  // a size of N pieces, in bytes: 11 digits
    for (const QString& text : {SizeText(kDefaultDiceSize), SizeText(kLargestKilobyteSize),
                                SizeText(31 * kMegabyteStep), SizeText(4'294'967'295), SizeText(widestField),
                                SizeText(widestPieces), " " + CoreText(kOtherSizeRuleText),
                                NoPiecesText(kMaxDicedFiles)})
        textWidth = std::max(textWidth, metrics.horizontalAdvance(text));
    const int labelWidth = std::max(229, textWidth + 8);
    const int labelHeight = std::max(17, metrics.height() + 4);
    const QSize group = GrpBytes->sizeHint().expandedTo(QSize(111, 69));
    const QSize larger = PnlLarger->sizeHint();
    const int width = std::max({kClientWidth, labelWidth + 38, group.width() + 16, larger.width() + 14});
    const int middle = width / 2;

    const int groupGrowth = group.height() - 69;
    const int labelGrowth = groupGrowth + labelHeight - 17;
    GrpBytes->setGeometry(middle - group.width() / 2, 8, group.width(), group.height());
    LblDiceSize->setGeometry(middle - labelWidth / 2, 92 + groupGrowth, labelWidth, labelHeight);
    TrackBar1->setGeometry(7, 115 + labelGrowth, width - 14, 32);
    // The fourth item's row takes the track bar's place, centred on it where it fits.
    const int rowGrowth = std::max(0, larger.height() - 32);
    PnlLarger->setGeometry(7, 115 + labelGrowth + std::max(0, 32 - larger.height()) / 2, width - 14, larger.height());
    PlaceButton(BtnOk, QRect(middle - kButtonOffset - 30, 161 + labelGrowth + rowGrowth, 61, 21));
    PlaceButton(BtnCancel, QRect(middle + kButtonOffset - 30, 161 + labelGrowth + rowGrowth, 61, 21));
    const int buttonGrowth = BtnOk->height() - 21;
    setFixedSize(width, kClientHeight + labelGrowth + rowGrowth + buttonGrowth);
}

int TFrmDiceSize::ItemIndex() const {
    if (GrpBytesLarger->isChecked()) return kLargerItem;
    return GrpBytesPieces->isChecked() ? kPiecesItem : GrpBytesItems->checkedId();
}

void TFrmDiceSize::SetItemIndex(int index) {
    if (index == kLargerItem)
        GrpBytesLarger->setChecked(true);
    else if (index == kPiecesItem)
        GrpBytesPieces->setChecked(true);
    else if (QAbstractButton* item = GrpBytesItems->button(index))
        item->setChecked(true);
}

// Centred on the screen, and opened at the current size every time (also where the desktop
// does not make the new dialog the active window).
void TFrmDiceSize::showEvent(QShowEvent* event) {
    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    FormActivate();
    // The focus starts on the chosen item, where the arrow keys choose another.
    const int item = ItemIndex();
    QAbstractButton* chosen = item == kLargerItem   ? GrpBytesLarger
                              : item == kPiecesItem ? GrpBytesPieces
                                                    : GrpBytesItems->checkedButton();
    if (chosen) chosen->setFocus(Qt::OtherFocusReason);
}

// Each time the dialog becomes the active window again (back from help, say), an unconfirmed
// choice gives way to the current size.
void TFrmDiceSize::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TFrmDiceSize::FormActivate() {
    const int64_t size = state_.DiceSize;
    ShowLargerSize(size);
    ShowPieces();
    if (!IsWindowDiceSize(size) && PiecesSize() == size)
        SetItemIndex(kPiecesItem);
    else if (size > kLargestListedDiceSize)
        SetItemIndex(kLargerItem);
    else if (size <= kLargestKilobyteSize)
        SetItemIndex(kKilobyteItem);
    else if (size == kDefaultDiceSize)
        SetItemIndex(kDefaultItem);
    else
        SetItemIndex(kMegabyteItem);
    UpdateDiceSizeLabel();
}

// The fourth item's controls at a size: its preset, else the other size in whole GB or MB; a
// size of the 63 leaves them at the first preset.
void TFrmDiceSize::ShowLargerSize(int64_t size) {
    if (size <= kLargestListedDiceSize) {
        CmbLargerSize->setCurrentIndex(0);
        return;
    }
    const int preset = CmbLargerSize->findData(QVariant::fromValue<qint64>(size));
    if (preset >= 0) {
        CmbLargerSize->setCurrentIndex(preset);
        return;
    }
    CmbLargerSize->setCurrentIndex(CmbLargerSize->count() - 1);
    const int unit = size % kGigabyte == 0 ? kGigabyteUnit : kMegabyteUnit;
    CmbLargerUnit->setCurrentIndex(unit);
    TxtLargerSize->setText(FieldText(size, unit));
}

// The fifth item at the plan's count of diced files, which the size of a count from it gives back.
void TFrmDiceSize::ShowPieces() {
    const QSignalBlocker quiet(SpnPieces);  // not a choice of the item
    SpnPieces->setValue(std::clamp(state_.DicedCount, 2, kMaxDicedFiles));
}

std::optional<int64_t> TFrmDiceSize::PiecesSize() const {
    return planSource_ ? DiceSizeForPieces(*planSource_, SpnPieces->value()) : std::nullopt;
}

// A preset, or the size typed when the field takes it exactly.
std::optional<int64_t> TFrmDiceSize::LargerSize() const {
    const qint64 preset = CmbLargerSize->currentData().toLongLong();
    if (preset != 0) return preset;
    return ReadField(TxtLargerSize->text(), CmbLargerUnit->currentIndex());
}

// The number stays the same size in the new unit; what the field cannot take stays as typed.
void TFrmDiceSize::ConvertOtherSize(int unit) {
    const std::optional<int64_t> size = ReadField(TxtLargerSize->text(), otherSizeUnit_);
    otherSizeUnit_ = unit;
    if (size) TxtLargerSize->setText(FieldText(*size, unit));
    UpdateDiceSizeLabel();
}

void TFrmDiceSize::GrpBytesClick() { UpdateDiceSizeLabel(); }

void TFrmDiceSize::LargerSizeChange() {
    EnableOtherSize();
    UpdateDiceSizeLabel();
}

// The field and its unit count only for "Other size".
void TFrmDiceSize::EnableOtherSize() {
    const bool other = CmbLargerSize->currentData().toLongLong() == 0;
    TxtLargerSize->setEnabled(other);
    CmbLargerUnit->setEnabled(other);
}

void TFrmDiceSize::TrackBar1Change() { UpdateDiceSizeLabel(); }

void TFrmDiceSize::UpdateDiceSizeLabel() {
    const int position = TrackBar1->value();
    switch (ItemIndex()) {
        case kDefaultItem:
            TrackBar1->hide();
            PnlLarger->hide();
            LblDiceSize->setText(SizeText(kDefaultDiceSize));
            break;
        case kKilobyteItem:
            TrackBar1->show();
            PnlLarger->hide();
            LblDiceSize->setText(SizeText(CoreText(Said(QV_TEXT("Quarvel", "%1 KB"), {Count(position * 32)})),
                                          int64_t{position} * kKilobyteStep));
            break;
        case kMegabyteItem:
            TrackBar1->show();
            PnlLarger->hide();
            LblDiceSize->setText(SizeText(CoreText(Said(QV_TEXT("Quarvel", "%1 MB"), {Count(position)})),
                                          int64_t{position} * kMegabyteStep));
            break;
        case kLargerItem: {
            TrackBar1->hide();
            PnlLarger->show();
            const std::optional<int64_t> size = LargerSize();
            LblDiceSize->setText(size ? SizeText(*size) : " " + CoreText(kOtherSizeRuleText));
            break;
        }
        case kPiecesItem: {
            TrackBar1->hide();
            PnlLarger->hide();
            const std::optional<int64_t> size = PiecesSize();
            LblDiceSize->setText(size ? SizeText(*size) : NoPiecesText(SpnPieces->value()));
            break;
        }
        default:
            break;  // no item chosen: the label keeps its text
    }
}

void TFrmDiceSize::BtnOkClick() {
    const int position = TrackBar1->value();
    switch (ItemIndex()) {
        case kDefaultItem: chosen_ = kDefaultDiceSize; break;
        case kKilobyteItem: chosen_ = int64_t{position} * kKilobyteStep; break;
        case kMegabyteItem: chosen_ = int64_t{position} * kMegabyteStep; break;
        case kLargerItem: {
            const std::optional<int64_t> size = LargerSize();
            if (!size) {  // the label gives the range; the field keeps what was typed
                TxtLargerSize->setFocus();
                TxtLargerSize->selectAll();
                return;
            }
            chosen_ = *size;
            break;
        }
        case kPiecesItem: {
            const std::optional<int64_t> size = PiecesSize();
            if (!size) {  // the label says why; another number may do
                SpnPieces->setFocus();
                return;
            }
            chosen_ = *size;
            break;
        }
        default: return;  // no item chosen: the dialog stays open
    }
    // Each of the 63 sizes is its own modal result; a larger one may not fit an int.
    done(chosen_ > kLargestListedDiceSize ? kDiceSizeLarger : static_cast<int>(chosen_));
}

// Cancel, Esc and the close box all give the one cancel result.
void TFrmDiceSize::reject() { done(kDiceSizeCancelled); }

}  // namespace quarvel
