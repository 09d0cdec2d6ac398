#include "protect/positioned_io.h"

#include <algorithm>

#include <windows.h>

#include "common/windows_file.h"

namespace quarvel {

namespace {

// One transfer is limited to a DWORD; larger requests go in pieces.
constexpr size_t kLargestTransfer = 1u << 30;

OVERLAPPED At(int64_t position) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(static_cast<uint64_t>(position));
    at.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(position) >> 32);
    return at;
}

}  // namespace

// The offset travels with each call; unlike pread, the file's own position moves as well, which
// no user of these calls relies on.
int64_t ReadAt(int descriptor, uint8_t* buffer, size_t length, int64_t position) {
    const auto file = reinterpret_cast<HANDLE>(HandleOf(descriptor));
    size_t done = 0;
    while (done < length) {
        OVERLAPPED at = At(position + static_cast<int64_t>(done));
        DWORD got = 0;
        const auto wanted = static_cast<DWORD>(std::min(length - done, kLargestTransfer));
        if (!ReadFile(file, buffer + done, wanted, &got, &at)) {
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            return done == 0 ? -1 : static_cast<int64_t>(done);
        }
        if (got == 0) break;
        done += got;
    }
    return static_cast<int64_t>(done);
}

bool WriteAt(int descriptor, const uint8_t* buffer, size_t length, int64_t position) {
    const auto file = reinterpret_cast<HANDLE>(HandleOf(descriptor));
    size_t done = 0;
    while (done < length) {
        OVERLAPPED at = At(position + static_cast<int64_t>(done));
        DWORD put = 0;
        const auto wanted = static_cast<DWORD>(std::min(length - done, kLargestTransfer));
        if (!WriteFile(file, buffer + done, wanted, &put, &at) || put == 0) return false;
        done += put;
    }
    return true;
}

}  // namespace quarvel
