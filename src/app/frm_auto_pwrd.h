#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace quarvel {

// FrmAutoPWrd: shows a generated password, which the user takes (OK) or leaves (Cancel, Esc).
// The text can be selected and copied but not changed. The title bar has no buttons, so the
// dialog closes only through its own two.
class TFrmAutoPWrd : public QDialog {
    Q_OBJECT

public:
    explicit TFrmAutoPWrd(QWidget* parent = nullptr);
    // Shows text in the box, widening the box and the dialog where it would not show whole (a
    // passphrase is longer than a password, and its letters' widths vary).
    void Offer(const QString& text);

    QLabel* Label1 = nullptr;
    QLineEdit* TxtAutoPWrd = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace quarvel
