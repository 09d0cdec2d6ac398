#include "cli/recovery_report.h"

#include <algorithm>

#include "common/path_text.h"
#include "recovery/recovery_names.h"

namespace quarvel::cli {

using recovery::PieceState;

std::optional<RecoveryFindings> FindRecovery(const std::string& dicedBase, ConsoleDialogue& ui) {
    const std::vector<std::string> files = recovery::FindRecoveryFiles(dicedBase);
    if (files.empty()) return std::nullopt;
    RecoveryFindings findings{recovery::ReadRecoverySet(files), {}, FolderPart(dicedBase)};
    if (!findings.set.complete()) {
        ui.reportError("The recovery data beside the set is damaged or incomplete: \"" + files.front() + "\".");
        return std::nullopt;
    }
    findings.check = recovery::CheckAgainstRecovery(findings.set, findings.folder);
    return findings;
}

void ReportPieces(const recovery::SetCheck& check, ConsoleDialogue& ui) {
    // In the order of the diced files' names, not the recovery set's order of file IDs.
    std::vector<const recovery::PieceCheck*> byName;
    for (const recovery::PieceCheck& piece : check.pieces) byName.push_back(&piece);
    std::sort(byName.begin(), byName.end(), [](const auto* a, const auto* b) { return a->path < b->path; });
    for (const recovery::PieceCheck* entry : byName) {
        const recovery::PieceCheck& piece = *entry;
        switch (piece.state) {
            case PieceState::Whole: break;
            case PieceState::Missing: ui.reportError("Missing diced file: \"" + piece.path + "\"."); break;
            case PieceState::Damaged: {
                const auto good = std::count(piece.goodSlices.begin(), piece.goodSlices.end(), true);
                ui.reportError("Damaged diced file: \"" + piece.path + "\" (" + std::to_string(good) + " of " +
                               std::to_string(piece.slices) + " slices intact).");
                break;
            }
            case PieceState::Renamed:
                ui.reportError("Diced file \"" + piece.path + "\" found as \"" + piece.foundAt + "\".");
                break;
        }
    }
}

uint32_t DicedFilesWorth(const RecoveryFindings& findings, uint32_t slices) {
    uint64_t largest = 1;
    for (const auto& entry : findings.set.files) largest = std::max(largest, entry.second.length);
    const uint64_t bytes = uint64_t{slices} * findings.set.sliceSize;
    return static_cast<uint32_t>((bytes + largest - 1) / largest);
}

std::string RepairVerdict(const RecoveryFindings& findings, const std::string& dicedFile) {
    const recovery::SetCheck& check = findings.check;
    if (check.repairable())
        return "The recovery data can mend the set: quarvel-cli repair \"" + dicedFile + "\"";
    return ShortOfRecovery(findings, check.missingSlices - check.recoverySlices);
}

std::string ShortOfRecovery(const RecoveryFindings& findings, uint32_t slices) {
    const uint32_t more = DicedFilesWorth(findings, slices);
    return "The set can't be repaired: it would take recovery data worth " + std::to_string(more) +
           " more diced file" + (more == 1 ? "" : "s") + ".";
}

}  // namespace quarvel::cli
