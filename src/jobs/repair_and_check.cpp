#include "jobs/repair_and_check.h"

#include "format/diced_set.h"
#include "files/partial_file.h"
#include "format/set_check.h"
#include "jobs/verify_set.h"
#include "recovery/recovery_file_io.h"

namespace quarvel::recovery {

RebuiltSetCheck CheckRebuiltSet(const std::string& dicedBase, UserDialogue& ui,
                                const std::optional<std::string>& password) {
    JobState rebuiltSet;
    rebuiltSet.DicedBase = dicedBase;
    if (!CheckDicedSet(rebuiltSet, ui)) return RebuiltSetCheck::NotMade;
    if (!password && rebuiltSet.Header.HasPassword != 0) return RebuiltSetCheck::LeftToRestore;
    switch (VerifyCheckedSet(rebuiltSet, ui, password).outcome) {
        case JobOutcome::Done: return RebuiltSetCheck::Passed;
        case JobOutcome::Failed: return RebuiltSetCheck::Failed;
        default: return RebuiltSetCheck::NotMade;
    }
}

RepairOutcome RepairAndCheck(const RecoverySet& set, const SetCheck& check, const RepairSettings& settings,
                             const std::function<RebuiltSetCheck()>& checkRebuilt) {
    RepairOutcome outcome;
    RepairJournal journal;  // undoes what was changed unless kept, an exception included
    try {
        outcome.result = RepairSet(set, check, journal, settings);
    } catch (const RecoveryCancelled&) {
        journal.undo();
        outcome.end = RepairEnd::Cancelled;
        return outcome;
    }
    if (!outcome.result.repaired) return outcome;
    outcome.check = checkRebuilt();
    switch (outcome.check) {
        case RebuiltSetCheck::Passed:
            journal.keep(true);
            outcome.end = RepairEnd::Kept;
            break;
        case RebuiltSetCheck::LeftToRestore:
            outcome.keptAside = journal.aside();
            journal.keep(false);
            outcome.end = RepairEnd::Kept;
            break;
        default:
            outcome.stuck = journal.undo();
            outcome.end = RepairEnd::PutBack;
    }
    return outcome;
}

void DropKeptAside(const std::vector<KeptCopy>& keptAside) {
    for (const KeptCopy& copy : keptAside) RemoveFile(copy.aside);
}

}  // namespace quarvel::recovery
