#include "jobs/dice_count.h"

#include "format/diced_header_record.h"

namespace quarvel {

int64_t RequiredSpace(int32_t size) { return (6 * int64_t{size} + 2) / 5; }

// Counted in 64 bits: a source near 2 GB plus the header would pass the 32-bit range.
DiceCount CountDicedFiles(int32_t sourceSize, int32_t diceSize) {
    const int64_t carried = int64_t{sourceSize} + kDicedHeaderSize;
    DiceCount result;
    result.count = static_cast<int32_t>(carried / diceSize + 1);
    result.lastSize = static_cast<int32_t>(carried % diceSize);
    if (result.lastSize == 0) --result.count;  // the last diced file is a full one
    return result;
}

}  // namespace quarvel
