/*
 * Decides from the recovery findings what repair to offer and words the messages around it.
 * RepairOfferFor makes the choice, ConfirmRebuild puts the question RebuildQuestion builds, and
 * afterwards RebuiltNote or PutBackText tells how the repair ended. No file is changed here.
 */
#include "jobs/repair_offer.h"

#include <vector>

namespace quarvel {

namespace {

// "NAME is missing." or "NAME is damaged."
Phrase DamageLine(const recovery::PieceCheck& piece) {
    // Every state but Damaged reads as missing, so whole pieces must be filtered out before this,
    // as RebuildQuestion does.
    const bool damaged = piece.state == recovery::PieceState::Damaged;
    return Said(damaged ? QV_TEXT("Quarvel", "%1 is damaged.") : QV_TEXT("Quarvel", "%1 is missing."),
                {Verbatim(piece.path)});
}

// A heading and one path a line under it; nothing when there are none.
Phrase PathLines(const char* heading, const std::vector<std::string>& paths) {
    if (paths.empty()) return {};
    std::vector<Phrase> lines{Said(heading)};
    for (const std::string& path : paths) lines.push_back(Verbatim(path));
    return Lines(std::move(lines));
}

}  // namespace

RepairOffer RepairOfferFor(const recovery::RecoveryFindings& findings) {
    // Unusable findings and a whole set both give None, so BeyondRepair is said only where usable
    // findings show a set that is not whole.
    if (!findings.usable() || findings.check.whole()) return RepairOffer::None;
    return findings.check.repairable() ? RepairOffer::Rebuild : RepairOffer::BeyondRepair;
}

Message RebuildQuestion(const recovery::SetCheck& check) {
    std::vector<const recovery::PieceCheck*> broken;
    // Broken pieces that are not members of the set stay out of the question and its count. The
    // list holds pointers into check.pieces, valid while check lives.
    for (const recovery::PieceCheck& piece : check.pieces)
        if (piece.member() && piece.state != recovery::PieceState::Whole) broken.push_back(&piece);
    if (broken.size() == 1)
        return Question(
            Lines({DamageLine(*broken.front()), Said(QV_TEXT("Quarvel", "Rebuild it from the recovery data?"))}),
            kRecoveryCaption);
    // Three broken members give five lines: the count, one line for each, and the question.
    const int64_t count = static_cast<int64_t>(broken.size());
    std::vector<Phrase> lines{Said(QV_TEXT("Quarvel", "%1 diced files are missing or damaged:"), {Count(count)})};
    for (const recovery::PieceCheck* piece : broken) lines.push_back(DamageLine(*piece));
    lines.push_back(Said(QV_TEXT("Quarvel", "Rebuild them from the recovery data?")));
    return Question(Lines(std::move(lines)), kRecoveryCaption);
}

bool ConfirmRebuild(JobQuestions& questions, const recovery::SetCheck& check) {
    return questions.confirmRepair(RebuildQuestion(check));
}

// Either list may be empty: PathLines then gives an empty phrase, so no heading stands without
// paths under it.
Message RebuiltNote(const recovery::RepairResult& result) {
    return Note(Lines({PathLines(QV_TEXT("Quarvel", "Rebuilt from the recovery data:"), result.rebuilt),
                       PathLines(QV_TEXT("Quarvel", "Put back under its own name:"), result.putBack)}),
                kRecoveryCaption);
}

// Every value but Failed gets the "not checked" text, Passed included, so this suits only a repair
// that ended in PutBack.
std::string PutBackText(recovery::RebuiltSetCheck check) {
    return check == recovery::RebuiltSetCheck::Failed
               ? QV_TEXT("Quarvel", "The rebuilt set does not pass its own check: every file was put back as it was.")
               : QV_TEXT("Quarvel", "The rebuilt set was not checked: every file was put back as it was.");
}

}  // namespace quarvel
