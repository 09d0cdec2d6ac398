/*
 * Turns what is known about a set's recovery data into sentences for a person. LookForRecovery
 * gets the findings that the other functions read, ReportPieces tells what is wrong with single
 * diced files, and the remaining functions sum up what the recovery data can or cannot mend. Those
 * sums share one measure, the slice count of the largest diced file, to convert slices into whole
 * files.
 */
#include "cli/recovery_report.h"

#include <algorithm>

#include "common/path_text.h"
#include "files/disk_file.h"
#include "format/diced_set.h"
#include "jobs/repair_offer.h"
#include "jobs/set_recovery.h"
#include "recovery/recovery_layout.h"

namespace quarvel::cli {

using recovery::PieceState;

recovery::RecoveryFindings LookForRecovery(const std::string& dicedBase, ConsoleDialogue& ui,
                                           const std::optional<std::string>& recoveryFile) {
    recovery::RecoveryFindings findings =
        FindSetRecovery(dicedBase, recoveryFile ? AbsolutePath(*recoveryFile) : std::string());
    for (const std::string& note : findings.notes) ui.reportError(note);
    return findings;
}

namespace {

std::string PieceLine(const recovery::PieceCheck& piece) {
    const std::string quoted = "\"" + piece.path + "\"";
    switch (piece.state) {
        // Leads to the empty text at the end, which ReportPieces takes as nothing to report.
        case PieceState::Whole: break;
        case PieceState::Missing:
            // A nonzero oddEntry means that something else stands at the diced file's name, so
            // calling it merely missing would mislead.
            if (piece.oddEntry != 0)
                return "Not a diced file in place of " + quoted + ": " + FileErrorText(piece.oddEntry) + ".";
            return "Missing diced file: " + quoted + ".";
        case PieceState::Damaged: {
            const auto good = std::count(piece.goodSlices.begin(), piece.goodSlices.end(), true);
            return DamagedMemberText(piece.path) + " (" + std::to_string(good) + " of " + std::to_string(piece.slices) +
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
    // Pieces that are not members of the set get no line here. Pointers are collected so that the
    // sort leaves the check itself untouched.
    for (const recovery::PieceCheck& piece : check.pieces)
        if (piece.member()) members.push_back(&piece);
    std::sort(members.begin(), members.end(), [](const auto* a, const auto* b) { return a->number < b->number; });
    for (const recovery::PieceCheck* piece : members)
        if (const std::string line = PieceLine(*piece); !line.empty()) ui.reportError(line);
}

namespace {

// The slices the set's largest diced file has: what rebuilding a whole lost one takes.
uint32_t SlicesPerDicedFile(const recovery::RecoveryFindings& findings) {
    // Starting from 1 keeps the divisions by this result valid when no member is listed or none
    // has slices.
    uint32_t most = 1;
    for (const recovery::PieceCheck& piece : findings.check.pieces)
        if (piece.member()) most = std::max(most, piece.slices);
    return most;
}

std::string Plural(uint64_t count, const std::string& thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace

uint32_t WholeDicedFilesWorth(const recovery::RecoveryFindings& findings, uint32_t slices) {
    // Measured by the largest diced file, so the answer holds whichever one is lost: with 10
    // slices in the largest, 25 recovery slices count as 2.
    return slices / SlicesPerDicedFile(findings);
}

std::string WorthText(const recovery::RecoveryFindings& findings, uint32_t slices) {
    const uint32_t whole = WholeDicedFilesWorth(findings, slices);
    // From one whole diced file upward the slices left over go unmentioned; below that, the count
    // would be 0 and the slices themselves are described instead.
    if (whole > 0) return "worth " + Plural(whole, "diced file");
    return Plural(slices, "recovery slice") + " of " + std::to_string(findings.set.sliceSize) +
           " bytes: enough to mend that many damaged slices, not a whole lost diced file (which takes " +
           std::to_string(SlicesPerDicedFile(findings)) + ")";
}

std::string RepairVerdict(const recovery::RecoveryFindings& findings, const std::string& dicedFile) {
    const recovery::SetCheck& check = findings.check;
    const bool rebuild = RepairOfferFor(findings) == RepairOffer::Rebuild;
    // A repair never writes through what stands at a diced file's name: it is not advised until that is gone.
    if (rebuild && check.blocking() != nullptr)
        return "The recovery data can mend the set once \"" + check.blocking()->path + "\" is moved out of the way.";
    if (rebuild)
        return "The recovery data can mend the set: quarvel-cli repair \"" + dicedFile + "\"";
    // There are enough recovery slices and still no rebuild is offered, so the refusal is about
    // the number of missing slices, not a shortage. This test also keeps the subtraction below
    // from going under zero.
    if (check.missingSlices <= check.recoverySlices)
        return recovery::TooManyMissingSlices(check.missingSlices, check.totalSlices, check.sliceSize);
    return ShortOfRecovery(findings, check.missingSlices - check.recoverySlices);
}

std::string ShortOfRecovery(const recovery::RecoveryFindings& findings, uint32_t slices) {
    const uint32_t per = SlicesPerDicedFile(findings);
    // Rounds up, since part of a diced file's worth still takes one more: 11 slices at 10 per file
    // give (11 + 9) / 10 = 2.
    const uint32_t more = (slices + per - 1) / per;
    return "The set can't be repaired: it would take recovery data worth " + Plural(more, "more diced file") + ".";
}

}  // namespace quarvel::cli
