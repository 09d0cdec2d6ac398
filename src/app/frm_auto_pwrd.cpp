#include "app/frm_auto_pwrd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "app/form_font.h"
#include "app/help_viewer.h"
#include "app/shown_focus.h"

namespace quarvel {

namespace {

constexpr int kClientWidth = 267;
constexpr int kBoxWidth = 245;
// The room a line edit keeps beside its text: frame and margins.
constexpr int kBoxMargins = 12;
constexpr int kClientHeight = 100;
const QPoint kScreenPlace(452, 129);

}  // namespace

TFrmAutoPWrd::TFrmAutoPWrd(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmAutoPWrd");
    setWindowTitle(tr("Automatic Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setProperty("helpContext", kHelpPassword);
    setFont(DesignedFont());

    Label1 = new QLabel(tr("New Password:"), this);
    Label1->setObjectName("Label1");
    Label1->move(12, 14);
    Label1->adjustSize();

    TxtAutoPWrd = new QLineEdit(this);
    TxtAutoPWrd->setObjectName("TxtAutoPWrd");
    TxtAutoPWrd->setReadOnly(true);
    const int editHeight = std::max(21, TxtAutoPWrd->sizeHint().height());
    TxtAutoPWrd->setGeometry(11, 34, kBoxWidth, editHeight);
    Label1->setBuddy(TxtAutoPWrd);  // names the box for a screen reader
    const int growth = editHeight - 21;

    BtnOK = new QPushButton(tr("OK"), this);
    BtnOK->setObjectName("BtnOK");
    PlaceButton(BtnOK, QRect(56, 68 + growth, 75, 22));
    BtnCancel = new QPushButton(tr("Cancel"), this);
    BtnCancel->setObjectName("BtnCancel");
    PlaceButton(BtnCancel, QRect(136, 68 + growth, 75, 22));
    setFixedSize(kClientWidth, kClientHeight + growth + BtnOK->height() - 22);
    // Enter takes the password even from the text box, where the user goes to copy it; only
    // Cancel itself (clicked, or Space on it) or Esc throws it away.
    BtnOK->setDefault(true);
    BtnCancel->setAutoDefault(false);

    setTabOrder(BtnOK, TxtAutoPWrd);
    setTabOrder(TxtAutoPWrd, BtnCancel);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, [this] { ShowHelpTopic(this, kHelpPassword); });
    move(kScreenPlace);
    ShowFocusOnOpening(this);
}

void TFrmAutoPWrd::Offer(const QString& text) {
    TxtAutoPWrd->setText(text);
    const int needed = TxtAutoPWrd->fontMetrics().horizontalAdvance(text) + kBoxMargins;
    const int grow = std::max(0, needed - kBoxWidth);
    TxtAutoPWrd->resize(kBoxWidth + grow, TxtAutoPWrd->height());
    setFixedSize(kClientWidth + grow, height());
}

// Each showing starts on OK, the first control of the tab order.
void TFrmAutoPWrd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    BtnOK->setFocus(Qt::OtherFocusReason);
}

}  // namespace quarvel
