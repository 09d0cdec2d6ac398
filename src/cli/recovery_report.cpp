#include "cli/recovery_report.h"

#include <algorithm>

#include "dicer/disk_file.h"

namespace quarvel::cli {

using recovery::PieceState;

recovery::RecoveryFindings LookForRecovery(const std::string& dicedBase, ConsoleDialogue& ui) {
    recovery::RecoveryFindings findings = recovery::FindRecovery(dicedBase);
    for (const std::string& note : findings.notes) ui.reportError(note);
    return findings;
}

namespace {

std::string PieceLine(const recovery::PieceCheck& piece) {
    const std::string quoted = "\"" + piece.path + "\"";
    switch (piece.state) {
        case PieceState::Whole: break;
        case PieceState::Missing:
            if (piece.oddEntry != 0)
                return "Not a diced file in place of " + quoted + ": " + FileErrorText(piece.oddEntry) + ".";
            return "Missing diced file: " + quoted + ".";
        case PieceState::Damaged: {
            const auto good = std::count(piece.goodSlices.begin(), piece.goodSlices.end(), true);
            return "Damaged diced file: " + quoted + " (" + std::to_string(good) + " of " + std::to_string(piece.slices) +
                   " slices intact).";
        }
        case PieceState::Renamed: return "Diced file " + quoted + " found as \"" + piece.foundAt + "\".";
    }
    return {};
}

}  // namespace

void ReportPieces(const recovery::SetCheck& check, ConsoleDialogue& ui) {
    // In the order of the diced files' names, not the recovery set's order of file IDs.
    std::vector<const recovery::PieceCheck*> members;
    for (const recovery::PieceCheck& piece : check.pieces)
        if (piece.member()) members.push_back(&piece);
    std::sort(members.begin(), members.end(), [](const auto* a, const auto* b) { return a->number < b->number; });
    for (const recovery::PieceCheck* piece : members)
        if (const std::string line = PieceLine(*piece); !line.empty()) ui.reportError(line);
}

uint32_t DicedFilesWorth(const recovery::RecoveryFindings& findings, uint32_t slices) {
    uint64_t largest = 1;
    for (const auto& entry : findings.set.files) largest = std::max(largest, entry.second.length);
    const uint64_t bytes = uint64_t{slices} * findings.set.sliceSize;
    return static_cast<uint32_t>((bytes + largest - 1) / largest);
}

std::string RepairVerdict(const recovery::RecoveryFindings& findings, const std::string& dicedFile) {
    const recovery::SetCheck& check = findings.check;
    if (check.repairable())
        return "The recovery data can mend the set: quarvel-cli repair \"" + dicedFile + "\"";
    return ShortOfRecovery(findings, check.missingSlices - check.recoverySlices);
}

std::string ShortOfRecovery(const recovery::RecoveryFindings& findings, uint32_t slices) {
    const uint32_t more = DicedFilesWorth(findings, slices);
    return "The set can't be repaired: it would take recovery data worth " + std::to_string(more) +
           " more diced file" + (more == 1 ? "" : "s") + ".";
}

}  // namespace quarvel::cli
