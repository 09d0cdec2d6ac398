#pragma once
#include <string>

namespace quarvel {

// Opens what lies at path for reading only, sharing it with other readers and writers. It never
// follows a link at the last step of the name and never waits on a FIFO or a device. Returns a
// descriptor, or -1 with errno set (ELOOP for a link).
int OpenForReading(const std::string& path);

}  // namespace quarvel
