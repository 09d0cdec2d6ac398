#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel::recovery {

// The recovery files of the set with base name dicedBase (the diced files' path less "-NN.qvl"):
// the index NAME.par2 (no recovery data) and the volumes NAME.volXX+YY.par2 beside it, XX the
// first exponent and YY how many recovery slices the volume holds, as par2cmdline names them:
// XX with as many digits as totalSlices has, YY as many as the largest count.
std::string RecoveryIndexName(const std::string& dicedBase);
std::string RecoveryVolumeName(const std::string& dicedBase, uint32_t firstExponent, uint32_t count,
                               uint32_t totalSlices, uint32_t largestCount);

// Whether fileName is one of the recovery files of the set named setName (a file name, no
// folder): setName.par2, or setName.volA+B.par2 (or volA-B, as older tools wrote) with A and B
// digits. Nothing else counts: "x.vol1.par2" belongs to the set "x.vol1", not to "x".
bool IsRecoveryFileName(const std::string& fileName, const std::string& setName);

// The base name of the recovery data a file belongs to: its path less ".par2" and, for a volume,
// less ".volA+B" ("x/movie.vol03+4.par2" gives "x/movie"); "" for a name without ".par2".
std::string RecoveryBaseOf(const std::string& recoveryFile);

// The recovery files found beside a set.
struct RecoveryFiles {
    struct Refused {
        std::string path;
        int reason = 0;  // FileErrorText
    };
    std::vector<std::string> usable;  // regular files: the index first, then the volumes by name
    std::vector<Refused> refused;     // a link, a FIFO, a folder... at a recovery name: never opened
};
RecoveryFiles FindRecoveryFiles(const std::string& dicedBase);

}  // namespace quarvel::recovery
