#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recovery/par2_reader.h"

namespace quarvel::recovery {

enum class PieceState {
    Whole,    // in place and intact
    Damaged,  // in place, but not intact; goodSlices tells which slices still are
    Missing,  // not there
    Renamed,  // not intact in place, but found whole under another name (foundAt)
};

// One file of a recovery set as found in its folder.
struct PieceCheck {
    Md5 fileId{};
    std::string name;
    std::string path;               // empty for a name that leads out of the folder, or listed before: never looked at
    int32_t number = 0;             // the diced file of the set it is, or 0: a file not part of the set
    PieceState state = PieceState::Missing;
    bool inPlace = false;           // a regular file lies at path (intact or not)
    uint64_t sizeInPlace = 0;       // its length
    int oddEntry = 0;               // a link, a FIFO, a folder... lies at path instead (FileErrorText)
    std::string foundAt;
    uint32_t firstSlice = 0;        // the index of its first slice among all input slices
    uint32_t slices = 0;
    std::vector<bool> goodSlices;   // for a file in place but not intact: each slice intact at its place
                                    // (a slice cut short by the file's end counts with zeros after it)

    bool member() const { return number > 0; }
    // The bytes of slice k that lie in the file in place (the rest of the slice is zeros).
    uint64_t bytesInPlace(uint32_t k, uint64_t sliceSize, uint64_t length) const;
};

struct SetCheck {
    std::string dicedBase;           // the set checked: its diced files' path less "-NN.qvl"
    std::vector<PieceCheck> pieces;  // in the Main packet's order
    uint32_t missingSlices = 0;      // slices that only recovery data can bring back
    uint32_t recoverySlices = 0;     // recovery slices at hand
    uint32_t totalSlices = 0;        // the input slices of the recovery set, at hand or not
    uint64_t sliceSize = 0;
    uint32_t membersInPlace = 0;     // the set's diced files found at their names
    uint32_t membersKnown = 0;       // of those, the files whose bytes the recovery data knows
    bool cancelled = false;          // a cancel request cut the check short: it tells nothing

    bool whole() const;       // every diced file of the set whole in place
    bool repairable() const;  // nothing missing beyond what recovery data can bring back
    bool beyondSolve() const;  // more missing than a repair rebuilds at this slice size (MostMissingSlices)
    // The first diced file to be rebuilt whose name holds a link, a FIFO, a folder...: a repair
    // writes through none of them, and so refuses while one stands there. nullptr when none does.
    const PieceCheck* blocking() const;
};

// How far a long pass has come: done of total steps. Called one call at a time, from any thread.
using RecoveryProgress = std::function<void(uint64_t done, uint64_t total)>;

// Checks every file of a complete recovery set beside the diced set dicedBase (its path less
// "-NN.qvl"), reading four at a time (two threads, two files each): whole-file MD5 first, slice
// by slice only when that fails. The set's own diced files that are not intact in place are looked for under other
// names among the folder's regular files of the same length. A file the recovery data names that
// is not one of the set's diced files is only read, and only when its name stays in the folder.
// The cost follows the bytes of the files read: a name is read once however often the data lists
// it, and a slice cut short is padded with no more zeros in all than the files hold.
// Throws RecoveryError when a file cannot be read. A cancel request (common/job_cancel) ends it
// within a chunk read, with cancelled set. progress hears of each file checked in place.
SetCheck CheckAgainstRecovery(const RecoverySet& set, const std::string& dicedBase, const RecoveryProgress& progress = {});

}  // namespace quarvel::recovery
