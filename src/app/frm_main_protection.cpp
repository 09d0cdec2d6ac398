// What "Include Password" gives a set: scrambled, which hides it from a casual look and which every
// older reader restores, or encrypted, which protects it (one age file, authenticated). The kind
// is chosen beside the password under Options > Change Password, kept across runs, and seen on the
// dice plan; an encrypted set's restore plan says so. A passphrase goes to locked memory as soon
// as it leaves the box it was typed in, and is never shown in a message.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>
#include <string>

#include "app/frm_auto_pwrd.h"
#include "app/frm_main.h"
#include "app/kept_protection.h"
#include "common/command_boundary.h"
#include "common/secret_bytes.h"
#include "format/diced_set.h"
#include "protect/new_password.h"
#include "protect/set_passphrase.h"

namespace quarvel {

namespace {

constexpr int kLineLeft = 100;        // in line with the recovery and large set lines
constexpr int kDiceLineTop = 175;     // on the diced file size's row, just above the box it speaks of
constexpr int kRestoreLineLeft = 12;  // a row of its own on a restore plan, where the dice plan's
constexpr int kRestoreLineTop = 161;  // diced file size has its caption
constexpr int kLineRight = 326;       // short of the Change... button of the row

// The typed text moved into locked memory; the string it came in is wiped.
SecretBytes TakeSecret(std::string& typed) {
    SecretBytes secret{std::string_view(typed)};
    if (!typed.empty()) WipeSecret(typed.data(), typed.size());
    typed.clear();
    return secret;
}

}  // namespace

void TFrmMain::BuildProtectionChoice() {
    MnuChngPwrd->addSeparator()->setObjectName("N3");
    auto* kinds = new QActionGroup(this);
    MnuScramble = new QAction(tr("&Scramble"), kinds);
    MnuScramble->setObjectName("MnuScramble");
    MnuEncrypt = new QAction(tr("&Encrypt"), kinds);
    MnuEncrypt->setObjectName("MnuEncrypt");
    for (QAction* kind : {MnuScramble, MnuEncrypt}) {
        kind->setCheckable(true);
        MnuChngPwrd->addAction(kind);
    }
    (KeptProtection() == Protection::Encrypt ? MnuEncrypt : MnuScramble)->setChecked(true);
    connect(kinds, &QActionGroup::triggered, this, [this](QAction* kind) {
        RunCommand(Ui(), [this, kind] { TakeProtection(kind == MnuEncrypt ? Protection::Encrypt : Protection::Scramble); });
    });

    LblProtection = new QLabel(PnlFileInfo);
    LblProtection->setObjectName("LblProtection");
    LblProtection->move(kLineLeft, kDiceLineTop);
    LblProtection->setToolTip(tr("Scrambling hides a set from a casual look; encryption protects it."));
    LblProtection->hide();
    connect(ChkPassword, &QCheckBox::toggled, this, [this] { RunCommand(Ui(), [this] { ProtectionChanged(); }); });
}

Protection TFrmMain::ProtectionKind() const {
    return MnuEncrypt->isChecked() ? Protection::Encrypt : Protection::Scramble;
}

bool TFrmMain::PasswordChosen() const {
    if (ProtectionKind() == Protection::Encrypt) return state_.Passphrase && !state_.Passphrase->empty();
    return !state_.CurrentPassword.empty();
}

bool TFrmMain::SyncDiceProtection() {
    const bool encrypts = ChkPassword->isChecked() && ProtectionKind() == Protection::Encrypt;
    const Protection before = state_.DiceProtection;
    state_.DiceProtection = encrypts ? Protection::Encrypt : Protection::None;
    return state_.DiceProtection != before;
}

// The box follows the password of the kind chosen; a tick stays, as it does when a password is
// cleared, and the engine says why it cannot dice without one.
void TFrmMain::TakeProtection(Protection kind) {
    KeepProtection(kind);
    ChkPassword->setEnabled(PasswordChosen());
    ProtectionChanged();
}

// An encrypted payload is longer than its source: the plan on show counts its diced files again
// when encryption comes or goes (scrambling keeps the length).
void TFrmMain::ProtectionChanged() {
    const bool payloadChanged = SyncDiceProtection();
    if (!DicePlanShown()) return;
    ShowReadersLine(true);
    ShowProtectionLine(true);
    if (payloadChanged) TakeDiceSize(state_.DiceSize);
}

void TFrmMain::ShowProtectionLine(bool dicePlan) {
    if (LblProtection == nullptr) return;
    QString line;
    if (dicePlan && ChkPassword->isChecked())
        line = ProtectionKind() == Protection::Encrypt ? tr("Encrypted: protects the set")
                                                       : tr("Scrambled: hidden from a casual look");
    else if (!dicePlan && IsEncryptedSet(state_.Header))
        line = tr("Encrypted: Restore asks for its passphrase.");
    const int left = dicePlan ? kLineLeft : kRestoreLineLeft;
    LblProtection->move(left, dicePlan ? kDiceLineTop : kRestoreLineTop);
    LblProtection->setMaximumWidth((dicePlan ? kLineRight : PnlFileInfo->width() - kRestoreLineLeft) - left);
    SetLabel(LblProtection, line);
    LblProtection->setVisible(!line.isEmpty());
}

// An encrypted set whose age header cannot be read leaves its payload's size on show; Restore
// says what is wrong.
int64_t TFrmMain::RestoredSize() const {
    uint64_t size = RecordedSourceSize(state_.Header);
    if (IsEncryptedSet(state_.Header))
        size = EncryptedSourceSize(state_.Header, FindDicedMember(state_.DicedBase, 1)).value_or(size);
    return static_cast<int64_t>(size);
}

void TFrmMain::AutoPassphraseClick() {
    RunCommand(Ui(), [this] {
        auto offered = std::make_shared<const SecretBytes>(MakeAutoPassphrase());
        QLineEdit* box = FrmAutoPWrd->TxtAutoPWrd;
        FrmAutoPWrd->Offer(QString::fromLatin1(offered->view().data(), static_cast<qsizetype>(offered->size())));
        const bool taken = FrmAutoPWrd->exec() == QDialog::Accepted;
        box->clear();  // the dialog lets go of the text it showed
        if (taken) {
            state_.Passphrase = std::move(offered);
            ChkPassword->setEnabled(true);
            Ui().showNote(Note(tr("You have chosen a new Passphrase.\r\nPlease remember it!").toStdString(),
                               tr("Password").toStdString()));
        } else {
            Ui().showNote(Note(PasswordChosen() ? tr("Your Passphrase is unchanged.").toStdString()
                                                : tr("You have not chosen a Passphrase.").toStdString(),
                               tr("Password").toStdString()));
        }
        ProtectionChanged();
    });
}

// Typed twice, hidden; nothing typed (or the box cancelled) leaves the passphrase as it was. The
// text is taken as typed, blanks and all.
void TFrmMain::ManualPassphraseClick() {
    RunCommand(Ui(), [this] {
        const std::string caption = tr("Change Passphrase").toStdString();
        std::string typed = Ui().askNewPassword(
            TextPrompt{caption, tr("Enter a Passphrase:").toStdString(), "", InputEcho::Hidden});
        const bool fits = PassphraseFits(typed);
        SecretBytes first = TakeSecret(typed);
        if (first.empty()) return;
        const auto refuse = [this](const QString& why) {
            Ui().showNote(Note(why.toStdString(), kBadPasswordCaption, MessageIcon::Warning));
        };
        if (!fits) return refuse(tr("A Passphrase is 1 to 1,024 bytes long."));
        std::string again = Ui().askNewPassword(
            TextPrompt{caption, tr("Enter the Passphrase again:").toStdString(), "", InputEcho::Hidden});
        const SecretBytes second = TakeSecret(again);
        if (first.view() != second.view()) return refuse(tr("The two Passphrases differ; it is unchanged."));
        state_.Passphrase = std::make_shared<const SecretBytes>(std::move(first));
        ChkPassword->setEnabled(true);
        Ui().showNote(Note(tr("You have chosen a new Passphrase.\r\nPlease remember it!").toStdString(),
                           tr("Password").toStdString()));
        ProtectionChanged();
    });
}

}  // namespace quarvel
