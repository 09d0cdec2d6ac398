#pragma once
#include <cstdint>
#include <string>

namespace quarvel {

// Bytes the current user may still write on the volume that holds path; 0 on a volume mounted
// read-only (a write-protected medium); -1 when the volume cannot be queried.
int64_t FreeSpace(const std::string& path);

// The temporary folder, ending with a separator.
std::string GetTempFolder();

}  // namespace quarvel
