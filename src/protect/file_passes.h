#pragma once
#include <cstdint>
#include <vector>

namespace quarvel {

// The scrambler's passes on a file already opened and locked for reading and writing, from
// startOffset (when above 0) to the end. A seal runs all its passes under one lock this way.
void XorRegion(int descriptor, const std::vector<unsigned char>& key, int32_t startOffset);
void SwapRegion(int descriptor, int32_t startOffset);

}  // namespace quarvel
