// The Options and About commands and the dialog forms they show.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <optional>
#include <variant>

#include "app/frm_about.h"
#include "app/frm_auto_pwrd.h"
#include "app/frm_dice_size.h"
#include "app/frm_main.h"
#include "protect/new_password.h"
#include "common/command_boundary.h"
#include "protect/password.h"
#include "jobs/dice_plan.h"
#include "jobs/plan_texts.h"

namespace quarvel {

namespace {

Message BadPassword(const NewPassword& refused) { return Note(refused.said, kBadPasswordCaption, MessageIcon::Warning); }

// Shows the chosen password back to the user, then puts it in force.
void ChoosePassword(TFrmMain& window, const std::string& password) {
    window.Ui().showNote(
        Note(Said(QV_TEXT("Quarvel", "You have chosen:\r\n%1\r\nas your Password.\r\nPlease remember it!"),
                  {Verbatim(PasswordToText(password))}),
                              QV_TEXT("Quarvel", "Password")));
    window.State().CurrentPassword = password;
    window.ChkPassword->setEnabled(true);
}

}  // namespace

void TFrmMain::CreateDialogForms() {
    FrmAbout = new TFrmAbout(this);
    FrmDiceSize = new TFrmDiceSize(state_, this);
    FrmAutoPWrd = new TFrmAutoPWrd(this);
}

void TFrmMain::MnuAboutClick() {
    RunCommand(Ui(), [this] { FrmAbout->exec(); });
}

// The size chosen is taken as the panel's offer is (frm_main_size.cpp).
void TFrmMain::BtnChangeDiceSizeClick() {
    RunCommand(Ui(), [this] {
        FrmDiceSize->TrackBar1->setValue(DiceSizePosition(state_.DiceSize));
        FrmDiceSize->SetDicePlanSource(DicePlanShown() ? std::optional<int64_t>(state_.SourceSize) : std::nullopt);
        if (FrmDiceSize->exec() == kDiceSizeCancelled) return;
        TakeDiceSize(FrmDiceSize->ChosenSize());
    });
}

void TFrmMain::MnuAutoPWrdClick() {
    if (ProtectionKind() == Protection::Encrypt) return AutoPassphraseClick();
    RunCommand(Ui(), [this] {
        const std::string password = MakeAutoPassword();
        FrmAutoPWrd->Offer(QString::fromStdString(password));
        if (FrmAutoPWrd->exec() == QDialog::Accepted) {
            ChoosePassword(*this, password);
        } else if (state_.CurrentPassword.empty()) {
            Ui().showNote(Note(QV_TEXT("Quarvel", "You have not chosen a Password."), QV_TEXT("Quarvel", "Password")));
        } else {
            Ui().showNote(Note(Said(QV_TEXT("Quarvel", "%1\r\nis still your Password.\r\nPlease remember it!"),
                                    {Verbatim(PasswordToText(state_.CurrentPassword))}),
                               QV_TEXT("Quarvel", "Password")));
        }
    });
}

// Cancelling the input box gives back the current password, which is then chosen again (or,
// with none, cleared again).
void TFrmMain::MnuManualPWrdClick() {
    if (ProtectionKind() == Protection::Encrypt) return ManualPassphraseClick();
    RunCommand(Ui(), [this] {
        const NewPassword chosen = ChooseNewPassword(Ui().askNewPassword(
            TextPrompt{QV_TEXT("Quarvel", "Change Password"), QV_TEXT("Quarvel", "Enter a Password:"),
                       PasswordToText(state_.CurrentPassword), InputEcho::Normal}));
        if (chosen.verdict == NewPasswordVerdict::Refused) {
            Ui().showNote(BadPassword(chosen));
            return;
        }
        if (chosen.verdict == NewPasswordVerdict::Empty) {
            // Unticked as well as disabled: a ticked box the user cannot reach would leave Dice
            // refusing for good.
            state_.CurrentPassword.clear();
            ChkPassword->setChecked(false);
            ChkPassword->setEnabled(false);
            return;
        }
        ChoosePassword(*this, chosen.bytes);
    });
}

}  // namespace quarvel
