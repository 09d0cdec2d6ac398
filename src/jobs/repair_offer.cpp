#include "jobs/repair_offer.h"

#include <vector>

namespace quarvel {

namespace {

std::string DamageText(const recovery::SetCheck& check) {
    std::vector<const recovery::PieceCheck*> broken;
    for (const recovery::PieceCheck& piece : check.pieces)
        if (piece.member() && piece.state != recovery::PieceState::Whole) broken.push_back(&piece);
    if (broken.size() == 1) {
        const recovery::PieceCheck& piece = *broken.front();
        const char* what = piece.state == recovery::PieceState::Damaged ? " is damaged." : " is missing.";
        return piece.path + what + "\r\nRebuild it from the recovery data?";
    }
    return std::to_string(broken.size()) + " diced files are missing or damaged.\r\nRebuild them from the recovery data?";
}

}  // namespace

RepairOffer RepairOfferFor(const recovery::RecoveryFindings& findings) {
    if (!findings.usable() || findings.check.whole()) return RepairOffer::None;
    return findings.check.repairable() ? RepairOffer::Rebuild : RepairOffer::BeyondRepair;
}

bool ConfirmRebuild(JobQuestions& questions, const recovery::SetCheck& check) {
    return questions.confirmRepair(Question(DamageText(check), kRecoveryCaption));
}

std::string PutBackText(recovery::RebuiltSetCheck check) {
    return check == recovery::RebuiltSetCheck::Failed
               ? "The rebuilt set does not pass its own check: every file was put back as it was."
               : "The rebuilt set was not checked: every file was put back as it was.";
}

}  // namespace quarvel
