#pragma once
#include <functional>
#include <string>
#include <vector>

#include "recovery/par2_reader.h"
#include "recovery/recovery_check.h"
#include "recovery/set_binding.h"

namespace quarvel::recovery {

enum class RecoveryState {
    None,        // no recovery files beside the set
    Refused,     // recovery files there, but none that may be read (links, FIFOs, folders)
    Damaged,     // no complete recovery set in them
    NotThisSet,  // a recovery set whose files are not the set's diced files
    AnotherSet,  // one made for other bytes than the set's
    Usable,      // it describes the set; check tells what it finds
    Cancelled,   // a cancel request cut the check short
};

// The recovery data beside a diced set and what it says about the set's diced files.
struct RecoveryFindings {
    RecoveryState state = RecoveryState::None;
    std::string problem;             // why it cannot be used, in words (every state but None, Usable, Cancelled)
    std::vector<std::string> notes;  // recovery files refused and listed files left alone, in words
    std::vector<std::string> files;  // the recovery files read
    RecoverySet set;
    SetCheck check;
    SetBinding binding;

    bool usable() const { return state == RecoveryState::Usable; }
};

// The set's own check (set_binding.h), asked only when the data finds a diced file not whole.
using OwnCheck = std::function<OwnWord()>;

// Reads the recovery files beside the set dicedBase (its diced files' path less "-NN.qvl"), or
// recoveryFile and the files of its name when one is given (PAR2 files may have any name),
// checks the set's files against them (progress hears of each one) and holds them against the
// set and, when they find damage, against ownCheck's word (none: the set cannot tell; see
// set_binding.h). Reads only; throws RecoveryError when a file that is there cannot be read.
RecoveryFindings FindRecovery(const std::string& dicedBase, const std::string& recoveryFile = {},
                              const RecoveryProgress& progress = {}, const OwnCheck& ownCheck = {});

}  // namespace quarvel::recovery
