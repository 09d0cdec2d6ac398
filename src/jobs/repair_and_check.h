#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/user_dialogue.h"
#include "recovery/recovery_repair.h"

namespace quarvel::recovery {

// How the set's own check (header, size, CRC-32) of a rebuilt set ended, and so what becomes of
// the damaged copies the rebuild kept aside.
enum class RebuiltSetCheck {
    Passed,         // the set is whole: the copies have served and go
    Failed,         // the set is not whole: every file is put back as it was
    NotMade,        // the check stopped before it could judge (cancelled, a password refused, a member it
                    // would not read): every file is put back
    LeftToRestore,  // the restore that follows checks the set (it has the password): the copies stay aside
};

// The set's own check of the rebuilt set at dicedBase, with password when one is given. A sealed
// set without one is LeftToRestore: a repair asks no questions. A check that stopped before it
// could judge is NotMade, from the window and the command line alike: what cannot be vouched for
// is not kept as if rebuilt, and putting everything back loses nothing.
RebuiltSetCheck CheckRebuiltSet(const std::string& dicedBase, UserDialogue& ui,
                                const std::optional<std::string>& password);

// Before a repair changes anything: the password of a sealed set, checked against diced file 1
// when the recovery data found it whole. One the repair must rebuild cannot tell a wrong password
// from damage: the set's own check judges the password after the rebuild. False after saying why
// the password is refused.
bool PasswordFitsBeforeRepair(const SetCheck& check, UserDialogue& ui, const std::string& password);

enum class RepairEnd {
    ShortOfRecovery,  // nothing was written: the recovery data does not reach (see result.shortBySlices)
    Cancelled,        // a cancel request stopped the rebuild: every file is put back as it was
    Kept,             // the rebuilt set stands (check says how it was judged)
    PutBack,          // the rebuilt set failed or missed its check: every file is put back as it was
};

struct RepairOutcome {
    RepairEnd end = RepairEnd::ShortOfRecovery;
    RepairResult result;
    RebuiltSetCheck check = RebuiltSetCheck::NotMade;  // when the rebuild was made
    std::vector<KeptCopy> keptAside;                   // LeftToRestore, or Passed against a header the rebuild
                                                       // wrote: the replaced copies, for DropKeptAside
    std::vector<std::string> stuck;                    // PutBack: files that could not be put back
};

// The one repair: rebuilds the set's missing and damaged diced files (RepairSet), has checkRebuilt
// judge the rebuilt set, then drops the damaged copies (Passed), leaves them aside for the restore
// (LeftToRestore, and Passed when the rebuild changed diced file 1's header: the check was then
// against the recovery data's own word) or puts every file back (Failed, NotMade). A cancel during the rebuild puts
// everything back; a RecoveryError is passed on after everything is put back.
RepairOutcome RepairAndCheck(const RecoverySet& set, const SetCheck& check, const RepairSettings& settings,
                             const std::function<RebuiltSetCheck()>& checkRebuilt);

// Removes the damaged copies a repair left aside, once their set has restored whole.
void DropKeptAside(const std::vector<KeptCopy>& keptAside);

}  // namespace quarvel::recovery
