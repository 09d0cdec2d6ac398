// The two plans on the panel: a plan on show with its command enabled, or one message and no
// other change.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <variant>

#include "app/frm_main.h"
#include "common/command_boundary.h"
#include "common/path_text.h"
#include "dicer/restore_engine.h"

namespace quarvel {

namespace {

constexpr int kShownPathLength = 50;

QString Decimal(int64_t number) { return QString::number(number); }

}  // namespace

void TFrmMain::ShowDicePlan(const QString& path) {
    RunCommand(Ui(), [this, &path] {
        ChkPassword->setEnabled(!state_.CurrentPassword.empty());
        const auto outcome = MakeDicePlan(path.toStdString(), state_, environment_);
        if (const auto* refusal = std::get_if<PlanRefusal>(&outcome)) {
            Ui().showMessage(Message{refusal->text, refusal->caption, MessageIcon::Information, MessageButtons::Ok,
                                     MessageAnswer::Ok});
            return;
        }
        CommitDicePlan(std::get<DicePlan>(outcome), state_);
        Ui().setProgressMaximum(state_.DicedCount);

        const auto shown = [this](const std::string& text) {
            return QString::fromStdString(ShortenPath(text, kShownPathLength, environment_.rules));
        };
        SetLabel(LblTargetFolder, shown(state_.TargetFolder));
        SetLabel(LblFileName, shown(state_.SourceFile));
        SetLabel(LblFileSize, Decimal(state_.SourceSize));
        SetLabel(LblDicedFileSize, Decimal(state_.DiceSize));
        SetLabel(LblDicedFileNumber, Decimal(state_.DicedCount));

        PnlFileInfo->hide();
        SetLabel(Label1, "File name:");
        SetLabel(Label5, "File size:");
        ShowDiceRows(true);
        PnlFileInfo->show();
        SetCommands(true, false);
    });
}

void TFrmMain::ShowRestorePlan(const QString& folder) {
    RunCommand(Ui(), [this, &folder] {
        OfferRebuild();
        if (!CheckDicedSet(state_, Ui())) return;
        SetCommands(false, true);

        PnlFileInfo->hide();
        SetLabel(Label1, "Restored file name:");
        SetLabel(Label5, "Restored file size:");
        ShowDiceRows(false);

        const auto shown = [this](const std::string& text) {
            return QString::fromStdString(ShortenPath(text, kShownPathLength, environment_.rules));
        };
        SetLabel(LblFileName, shown(FileNamePart(state_.DicedBase, environment_.rules)));
        // The header's size is unsigned on disk; a top bit set is a size, not a sign.
        SetLabel(LblFileSize, Decimal(static_cast<uint32_t>(state_.Header.TotalSize)));
        state_.TargetFolder = folder.toStdString();
        SetLabel(LblTargetFolder, shown(state_.TargetFolder));
        SetLabel(LblDicedFileSize, Decimal(state_.DiceSize));
        SetLabel(LblDicedFileNumber, Decimal(state_.DicedCount));
        Ui().setProgressMaximum(state_.DicedCount);
        PnlFileInfo->show();
    });
}

}  // namespace quarvel
