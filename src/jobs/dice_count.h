#pragma once
#include <cstdint>

namespace quarvel {

// The free space a dice job needs: the whole number nearest to 1.2 x size.
int64_t RequiredSpace(int32_t size);

// How many diced files a source needs, and how many source bytes the last one carries
// (0 standing for a full one).
struct DiceCount {
    int32_t count = 0;
    int32_t lastSize = 0;
};
DiceCount CountDicedFiles(int32_t sourceSize, int32_t diceSize);

}  // namespace quarvel
