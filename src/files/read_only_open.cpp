/*
 * Opens a path in one POSIX call whose flags carry the whole contract.
 */
#include "files/read_only_open.h"

#include <fcntl.h>

namespace quarvel {

int OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

}  // namespace quarvel
