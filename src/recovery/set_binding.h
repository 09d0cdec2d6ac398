#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/diced_header.h"
#include "recovery/par2_reader.h"
#include "recovery/recovery_check.h"

namespace quarvel::recovery {

enum class BindingVerdict {
    Fits,        // the data describes this set: it may be used
    NotThisSet,  // its files are not the set's diced files (names, count or sizes)
    AnotherSet,  // it has the set's shape, but was made for other bytes
};

// What recovery data is to the diced set beside it.
struct SetBinding {
    BindingVerdict verdict = BindingVerdict::Fits;
    std::string reason;                // for a refusal: the message, in words
    int32_t count = 0;                 // the set's diced files
    std::optional<DicedHeader> header; // diced file 1's header, when it can be trusted
    std::vector<std::string> foreign;  // names the data lists that are not the set's diced files
};

// Holds checked recovery data against the diced set dicedBase before anything is written: data
// of ours that names another set than diced file 1's header is refused, unless most of the set
// agrees with the data (as in WeighOwnWord): then the header is the damaged part and the data's
// record stands in. The diced files it describes must be exactly NAME-01.qvl to NAME-NN.qvl, N from diced file 1's header
// (from the data when diced file 1 is lost or its header damaged), with the lengths of a set of
// that size; and at least half the set's diced files at their names must hold bytes the data
// knows (which tells recovery data that other programs made for other bytes). Files it lists
// besides are only named in foreign: no repair writes them.
SetBinding HoldAgainstSet(const RecoverySet& set, const SetCheck& check, const std::string& dicedBase);

// What the set's own check says of it, from its diced files alone: its layout, and the size and
// CRC-32 of the whole its header records.
enum class OwnWord {
    Passes,      // every diced file there, the whole of the header's size and CRC-32: the set is intact
    Fails,       // a diced file missing, or the whole not what the header records: the set is
                 // damaged, and its check of the rebuilt set will vouch for the repair
    CannotTell,  // a header unsound or sealed (the CRC-32 is of the clear bytes), or no CRC-32
                 // stored: the set cannot vouch for its content, before a repair or after
    Cancelled,   // a cancel request cut the check short
};

// Holds data that binds to the set (HoldAgainstSet) and finds diced files not whole against the
// set's own word: recovery data is input from anywhere, the set's diced files are the user's. A set
// that passes its own check is intact, and data that says otherwise does not describe it (or,
// when its record names another set than the header does, belongs to another set). Where
// the set cannot vouch for its content, the data may name a diced file damaged only when most of
// the set agrees with it: more than half the slices of the diced files at their names (of the
// lengths it gives them) intact. A set that fails its own check is the data's to mend.
SetBinding WeighOwnWord(const RecoverySet& set, const SetCheck& check, SetBinding binding, OwnWord word);

}  // namespace quarvel::recovery
