#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

// Like the sealing of whole files (protect/seal.h), these passes on files in place are only the
// reference the in-memory scrambler is tested against; no product path runs them.

// The scrambler's passes on a file in place, from startOffset (when above 0) to its end, under an
// exclusive lock. A file that cannot be opened and locked for reading and writing is left as it is.
void XorPass(const std::string& password, const std::string& file, int32_t startOffset);
void SwapPass(const std::string& file, int32_t startOffset);

// The scrambler's passes on a file already opened and locked for reading and writing, from
// startOffset (when above 0) to the end. A seal runs all its passes under one lock this way.
void XorRegion(int descriptor, const std::vector<unsigned char>& key, int32_t startOffset);
void SwapRegion(int descriptor, int32_t startOffset);

}  // namespace quarvel
