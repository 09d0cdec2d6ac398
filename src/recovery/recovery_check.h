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
    std::string path;
    PieceState state = PieceState::Missing;
    std::string foundAt;
    uint32_t firstSlice = 0;        // the index of its first slice among all input slices
    uint32_t slices = 0;
    std::vector<bool> goodSlices;   // for a damaged file: each slice intact at its place
};

struct SetCheck {
    std::vector<PieceCheck> pieces;  // in the Main packet's order
    uint32_t missingSlices = 0;      // slices that only recovery data can bring back
    uint32_t recoverySlices = 0;     // recovery slices at hand
    bool cancelled = false;          // a cancel request cut the check short: it tells nothing

    bool whole() const;       // every piece whole in place
    bool repairable() const;  // nothing missing beyond what recovery data can bring back
};

// How far a long pass has come: done of total steps. Called one call at a time, from any thread.
using RecoveryProgress = std::function<void(uint64_t done, uint64_t total)>;

// Checks every file of a complete recovery set in folder, reading each one (two at a time):
// whole-file MD5 first, slice by slice only when that fails; files that are not intact in place
// are looked for under other names among the folder's regular files of the same length. Throws
// RecoveryError when a file cannot be read, or when the set names a file outside folder. A cancel
// request (common/job_cancel) ends it within a block, with cancelled set. progress hears of each
// file checked in place.
SetCheck CheckAgainstRecovery(const RecoverySet& set, const std::string& folder, const RecoveryProgress& progress = {});

// The slices of a file the way PAR2 checks them: slice k of a file holds bytes k*size on, the
// last one zero-padded.
bool SliceMatches(const uint8_t* padded, uint64_t sliceSize, const SliceChecksum& expected);

}  // namespace quarvel::recovery
