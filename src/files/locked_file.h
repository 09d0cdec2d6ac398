#pragma once
#include <string>

#include "files/file_descriptor.h"

namespace quarvel {

// Opens an existing file for reading and writing under an exclusive lock, so that no other
// cooperating opener reads or writes it meanwhile. The result is closed when the file is
// missing, cannot be opened for writing, carries no write permission at all (read-only, even
// for the superuser) or is locked by someone else.
FileDescriptor OpenLockedFile(const std::string& name);

}  // namespace quarvel
