#pragma once
#include <cstdint>
#include <limits>
#include <string>

namespace quarvel {

// Whether the password unseals diced file 1 to its stored check value, worked out on the bytes
// read, so that the file is never written. Only a regular file is read (never through a link,
// never waiting on a FIFO), and a payload longer than payloadBound does not fit: the check reads
// no more than that.
bool PasswordFits(const std::string& password, const std::string& dicedFileOne, uint32_t storedCheck,
                  uint64_t payloadBound = std::numeric_limits<uint64_t>::max());

}  // namespace quarvel
