#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "recovery/recovery_check.h"
#include "recovery/recovery_layout.h"
#include "recovery/repair_journal.h"

namespace quarvel::recovery {

struct RepairSettings {
    size_t memoryCap = kDefaultMemoryCap;
    bool sync = true;             // the rebuilt files and the folder's entries on the device before the end
    RecoveryProgress progress{};  // hears of each step: a file put back, a chunk of slices added, a file written
};

struct RepairResult {
    bool repaired = false;
    uint32_t shortBySlices = 0;            // when not: how many more recovery slices it would take
    std::vector<std::string> rebuilt;      // diced files written anew
    std::vector<std::string> putBack;      // diced files found under other names, back at their own
};

// Brings back every diced file of the set (the members of check) that is not whole in place, and
// writes nothing else: a diced file found under another name is moved back when that name is one
// of the set's diced names (a swap), else copied (a name beyond the set's count too); missing
// and damaged ones are rebuilt from the slices at hand and the recovery data, a damaged file
// first moved aside to a hidden ".NAME.quarvel-damaged-XXXXXX" (a name that fits however long
// NAME is). Files the recovery data lists besides the set's are never written. Each rebuilt
// file is checked against its MD5 before it is put in place and never replaces a file that
// appeared meanwhile; a link, a FIFO or a folder at a diced file's name is refused before
// anything is written. Every change goes into journal, which the caller keeps or undoes.
//
// Does nothing and says how many recovery slices are short when the recovery data does not
// reach. Throws RecoveryError naming the file when one cannot be read or written, and
// RecoveryCancelled on a cancel request (common/job_cancel); the journal then still holds what
// was changed, for its owner to undo.
RepairResult RepairSet(const RecoverySet& set, const SetCheck& check, RepairJournal& journal,
                       const RepairSettings& settings = {});

}  // namespace quarvel::recovery
