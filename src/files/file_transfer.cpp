#include "files/file_transfer.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

#include "files/file_io.h"

namespace quarvel {

int64_t ReadOnce(int descriptor, void* data, size_t count, int64_t position) {
    if (position == kFilePosition) return ::read(descriptor, data, count);
    return ::pread(descriptor, data, count, static_cast<off_t>(position));
}

int64_t WriteOnce(int descriptor, const void* data, size_t count, int64_t position) {
    if (position == kFilePosition) return ::write(descriptor, data, count);
    return ::pwrite(descriptor, data, count, static_cast<off_t>(position));
}

bool WaitForInput(int descriptor, int milliseconds) {
    pollfd input{descriptor, POLLIN, 0};
    const int ready = ::poll(&input, 1, milliseconds);
    return ready != 0 && !(ready < 0 && errno == EINTR);
}

}  // namespace quarvel
