/*
 * Moves whole ranges between memory and a file at a given offset, looping over pread and pwrite,
 * which may each transfer less than asked.
 */
#include "protect/positioned_io.h"

#include <cerrno>

#include <unistd.h>

namespace quarvel {

int64_t ReadAt(int descriptor, uint8_t* buffer, size_t length, int64_t position) {
    size_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(descriptor, buffer + done, length - done, static_cast<off_t>(position + done));
        // A signal stopped the call before it moved a byte, so the same range is asked for again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return done == 0 ? -1 : static_cast<int64_t>(done);
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
}

bool WriteAt(int descriptor, const uint8_t* buffer, size_t length, int64_t position) {
    size_t done = 0;
    while (done < length) {
        const ssize_t put = ::pwrite(descriptor, buffer + done, length - done, static_cast<off_t>(position + done));
        if (put < 0 && errno == EINTR) continue;
        // A write of 0 bytes would leave done where it is and could loop forever.
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

}  // namespace quarvel
