/*
 * Rebuilds a diced set from its recovery data under a journal, has the result judged, and lets
 * that verdict decide whether the changes stay or are undone. PasswordFitsBeforeRepair belongs
 * before the rebuild, while CheckRebuiltSet can serve as the judge after it. Copies left aside go
 * back to the caller in the outcome, for DropKeptAside to remove later.
 */
#include "jobs/repair_and_check.h"

#include <algorithm>

#include "format/diced_header.h"
#include "format/diced_set.h"
#include "files/partial_file.h"
#include "format/set_check.h"
#include "jobs/verify_set.h"
#include "protect/restore_password.h"
#include "recovery/recovery_file_io.h"

namespace quarvel::recovery {

namespace {

// Diced file 1's header fields as they lie, when it reads as one.
std::optional<DicedHeaderBytes> HeaderFields(const std::string& dicedBase) {
    DicedHeader header;
    // Only this verdict gives nothing; a header with any other fault is still encoded, so it can
    // be compared after the rebuild.
    if (ExamineDicedHeader(MakeDicedName(dicedBase, 1), header) == HeaderVerdict::NotDicedFileOne) return std::nullopt;
    return EncodeDicedHeader(header);
}

}  // namespace

RebuiltSetCheck CheckRebuiltSet(const std::string& dicedBase, UserDialogue& ui,
                                const std::optional<std::string>& password) {
    JobState rebuiltSet;
    rebuiltSet.DicedBase = dicedBase;
    // Comes first because the password test below reads the header of the checked set.
    if (!CheckDicedSet(rebuiltSet, ui)) return RebuiltSetCheck::NotMade;
    if (!password && rebuiltSet.Header.HasPassword != 0) return RebuiltSetCheck::LeftToRestore;
    // Done and Failed are judgements on the set; any other outcome, such as Refused or Cancelled,
    // gives no verdict and counts as NotMade.
    switch (VerifyCheckedSet(rebuiltSet, ui, password).outcome) {
        case JobOutcome::Done: return RebuiltSetCheck::Passed;
        case JobOutcome::Failed: return RebuiltSetCheck::Failed;
        default: return RebuiltSetCheck::NotMade;
    }
}

bool PasswordFitsBeforeRepair(const SetCheck& check, UserDialogue& ui, const std::string& password) {
    const auto first = std::find_if(check.pieces.begin(), check.pieces.end(),
                                    [](const PieceCheck& piece) { return piece.number == 1; });
    // True here means "not refused", not "correct": without a whole diced file 1 there is nothing
    // to test the password against yet.
    if (first == check.pieces.end() || first->state != PieceState::Whole) return true;
    DicedHeader header;
    if (!ReadDicedHeader(first->path, header) || header.HasPassword == 0) return true;
    // The payload is the file's size less the header. The min makes a file shorter than the header
    // count as 0 instead of wrapping round to a huge unsigned number.
    const uint64_t payload = first->sizeInPlace - std::min<uint64_t>(first->sizeInPlace, kDicedHeaderSize);
    return CheckRestorePassword(ui, password, first->path, header.PasswordCheck, payload).accepted;
}

RepairOutcome RepairAndCheck(const RecoverySet& set, const SetCheck& check, const RepairSettings& settings,
                             const std::function<RebuiltSetCheck()>& checkRebuilt) {
    RepairOutcome outcome;
    RepairJournal journal;  // undoes what was changed unless kept, an exception included
    // Read before RepairSet runs, since the rebuild may replace the very header this is compared
    // with.
    const std::optional<DicedHeaderBytes> headerBefore = HeaderFields(check.dicedBase);
    try {
        outcome.result = RepairSet(set, check, journal, settings);
    } catch (const RecoveryCancelled&) {
        journal.undo();
        outcome.end = RepairEnd::Cancelled;
        return outcome;
    }
    // The outcome keeps its defaults here, ShortOfRecovery and NotMade, and checkRebuilt is not
    // called.
    if (!outcome.result.repaired) return outcome;
    outcome.check = checkRebuilt();
    switch (outcome.check) {
        case RebuiltSetCheck::Passed:
            // A check against a header the rebuild wrote vouches for nothing but the recovery
            // data: the copies it replaced stay aside, as for a sealed set.
            if (headerBefore && HeaderFields(check.dicedBase) != headerBefore) outcome.keptAside = journal.aside();
            // An empty list lets the journal drop the replaced copies; a changed header has filled
            // it, and they stay on disk.
            journal.keep(outcome.keptAside.empty());
            outcome.end = RepairEnd::Kept;
            break;
        case RebuiltSetCheck::LeftToRestore:
            outcome.keptAside = journal.aside();
            journal.keep(false);
            outcome.end = RepairEnd::Kept;
            break;
        default:
            // Failed and NotMade both end here. PutBack with paths in stuck means that those files
            // could not be restored to what they were.
            outcome.stuck = journal.undo();
            outcome.end = RepairEnd::PutBack;
    }
    return outcome;
}

void DropKeptAside(const std::vector<KeptCopy>& keptAside) {
    for (const KeptCopy& copy : keptAside) RemoveFile(copy.aside);
}

}  // namespace quarvel::recovery
