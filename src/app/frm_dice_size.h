#pragma once
#include <QDialog>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QSlider;

namespace quarvel {

struct JobState;

// The modal result of a cancelled dice size dialog; every size it offers is far above it.
constexpr int kDiceSizeCancelled = 2;

// The track bar position that stands for a dice size: MB steps above the largest KB size,
// else 32 KB steps (the default size thus gives 1).
int DiceSizePosition(int64_t diceSize);

// FrmDiceSize: one of the 63 diced file sizes, handed back as the modal result (or 2 for
// Cancel, Esc and the close box). It opens showing the job state's DiceSize.
class TFrmDiceSize : public QDialog {
    Q_OBJECT

public:
    explicit TFrmDiceSize(const JobState& state, QWidget* parent = nullptr);

    // The radio group's chosen item: 0 default, 1 kilobytes, 2 megabytes; -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    QGroupBox* GrpBytes = nullptr;
    QButtonGroup* GrpBytesItems = nullptr;
    QLabel* LblDiceSize = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

public slots:
    void FormActivate();
    void GrpBytesClick();
    void TrackBar1Change();
    void UpdateDiceSizeLabel();
    void BtnOkClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeControls();

    const JobState& state_;
};

}  // namespace quarvel
