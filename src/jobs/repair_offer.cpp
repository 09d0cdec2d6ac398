#include "jobs/repair_offer.h"

#include <vector>

namespace quarvel {

namespace {

// "NAME is missing." or "NAME is damaged."
std::string DamageLine(const recovery::PieceCheck& piece) {
    return piece.path + (piece.state == recovery::PieceState::Damaged ? " is damaged." : " is missing.");
}

// A heading and one path a line under it; nothing when there are none.
std::string PathLines(const std::string& heading, const std::vector<std::string>& paths) {
    if (paths.empty()) return {};
    std::string text = heading;
    for (const std::string& path : paths) text += "\r\n" + path;
    return text;
}

}  // namespace

RepairOffer RepairOfferFor(const recovery::RecoveryFindings& findings) {
    if (!findings.usable() || findings.check.whole()) return RepairOffer::None;
    return findings.check.repairable() ? RepairOffer::Rebuild : RepairOffer::BeyondRepair;
}

Message RebuildQuestion(const recovery::SetCheck& check) {
    std::vector<const recovery::PieceCheck*> broken;
    for (const recovery::PieceCheck& piece : check.pieces)
        if (piece.member() && piece.state != recovery::PieceState::Whole) broken.push_back(&piece);
    if (broken.size() == 1)
        return Question(DamageLine(*broken.front()) + "\r\nRebuild it from the recovery data?", kRecoveryCaption);
    std::string text = std::to_string(broken.size()) + " diced files are missing or damaged:";
    for (const recovery::PieceCheck* piece : broken) text += "\r\n" + DamageLine(*piece);
    return Question(text + "\r\nRebuild them from the recovery data?", kRecoveryCaption);
}

bool ConfirmRebuild(JobQuestions& questions, const recovery::SetCheck& check) {
    return questions.confirmRepair(RebuildQuestion(check));
}

Message RebuiltNote(const recovery::RepairResult& result) {
    std::string text = PathLines("Rebuilt from the recovery data:", result.rebuilt);
    const std::string putBack = PathLines("Put back under its own name:", result.putBack);
    if (!text.empty() && !putBack.empty()) text += "\r\n";
    return Note(text + putBack, kRecoveryCaption);
}

std::string PutBackText(recovery::RebuiltSetCheck check) {
    return check == recovery::RebuiltSetCheck::Failed
               ? "The rebuilt set does not pass its own check: every file was put back as it was."
               : "The rebuilt set was not checked: every file was put back as it was.";
}

}  // namespace quarvel
