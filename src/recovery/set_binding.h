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
// of ours that names another set than diced file 1's header is refused outright; the diced
// files it describes must be exactly NAME-01.qvl to NAME-NN.qvl, N from diced file 1's header
// (from the data when diced file 1 is lost or its header damaged), with the lengths of a set of
// that size; and at least half the set's diced files at their names must hold bytes the data
// knows (which tells recovery data that other programs made for other bytes). Files it lists
// besides are only named in foreign: no repair writes them.
SetBinding HoldAgainstSet(const RecoverySet& set, const SetCheck& check, const std::string& dicedBase);

}  // namespace quarvel::recovery
