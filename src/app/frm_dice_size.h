#pragma once
#include <QDialog>
#include <cstdint>
#include <optional>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QSlider;
class QSpinBox;

namespace quarvel {

struct JobState;

// The modal result of a cancelled dice size dialog; every size it offers is far above it.
constexpr int kDiceSizeCancelled = 2;
// The modal result of OK on a size of the fourth item, which an int cannot always carry: the
// size is ChosenSize().
constexpr int kDiceSizeLarger = 1;

// The track bar position that stands for a dice size: MB steps above the largest KB size,
// else 32 KB steps (the default size thus gives 1).
int DiceSizePosition(int64_t diceSize);

// FrmDiceSize: one of the 63 diced file sizes, handed back as the modal result (or 2 for
// Cancel, Esc and the close box), or, with the fourth item "Larger", a preset or a whole number
// of MB from 32 MB up typed in MB or GB, handed back by ChosenSize(); or, with the fifth item
// "Into N pieces" (a dice plan on show only), the smallest size that cuts its source into N
// diced files. It opens showing the job state's DiceSize. A typed size it cannot take exactly, or
// a number of pieces no size makes, is not taken: the label says why, and OK leaves it open.
class TFrmDiceSize : public QDialog {
    Q_OBJECT

public:
    explicit TFrmDiceSize(const JobState& state, QWidget* parent = nullptr);

    // The chosen item: 0 default, 1 kilobytes, 2 megabytes, 3 larger, 4 pieces; -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The size OK took last, of any item.
    int64_t ChosenSize() const { return chosen_; }
    // The source size of the dice plan on show, or none: "Into N pieces" cuts that source, and is
    // disabled without one. Set before each showing.
    void SetDicePlanSource(std::optional<int64_t> sourceSize);

    QGroupBox* GrpBytes = nullptr;
    QButtonGroup* GrpBytesItems = nullptr;
    QLabel* LblDiceSize = nullptr;
    QSlider* TrackBar1 = nullptr;
    // The fourth item, beside the radio group's three in the same box, and what it offers in the
    // track bar's place: the presets or "Other size", and the other size's field and unit.
    QRadioButton* GrpBytesLarger = nullptr;
    QWidget* PnlLarger = nullptr;
    QComboBox* CmbLargerSize = nullptr;
    QLineEdit* TxtLargerSize = nullptr;
    QComboBox* CmbLargerUnit = nullptr;
    // The fifth item, "Into" [N] "pieces", after "Larger" in the same box and run.
    QRadioButton* GrpBytesPieces = nullptr;
    QSpinBox* SpnPieces = nullptr;
    QLabel* LblPieces = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

public slots:
    void FormActivate();
    void GrpBytesClick();
    void TrackBar1Change();
    void LargerSizeChange();
    void UpdateDiceSizeLabel();
    void BtnOkClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildLargerItem(QBoxLayout* rows);
    void BuildPiecesItem(QBoxLayout* rows);
    void JoinItemsByHand();
    void ShowPieces();
    void ArrangeControls();
    void ShowLargerSize(int64_t size);
    void EnableOtherSize();
    void ConvertOtherSize(int unit);
    std::optional<int64_t> LargerSize() const;
    std::optional<int64_t> PiecesSize() const;

    const JobState& state_;
    int64_t chosen_ = 0;
    std::optional<int64_t> planSource_;
    int otherSizeUnit_ = 0;  // the unit the field's number is in
};

}  // namespace quarvel
