#include "files/file_transfer.h"

#include <algorithm>
#include <cerrno>

#include <io.h>
#include <windows.h>

#include "files/file_io.h"
#include "files/wide_path.h"
#include "files/windows_file.h"

namespace quarvel {

namespace {

// One transfer is limited to a DWORD; the loops above ask again for the rest.
constexpr size_t kLargestTransfer = 1u << 30;

OVERLAPPED At(int64_t position) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(static_cast<uint64_t>(position));
    at.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(position) >> 32);
    return at;
}

}  // namespace

// The offset travels with each call; unlike pread, the file's own position moves as well, which
// no positioned reader or writer relies on.
int64_t ReadOnce(int descriptor, void* data, size_t count, int64_t position) {
    const auto wanted = static_cast<unsigned>(std::min(count, kLargestTransfer));
    if (position == kFilePosition) return ::_read(descriptor, data, wanted);
    OVERLAPPED at = At(position);
    DWORD got = 0;
    if (ReadFile(reinterpret_cast<HANDLE>(HandleOf(descriptor)), data, wanted, &got, &at)) return got;
    if (GetLastError() == ERROR_HANDLE_EOF) return 0;
    errno = LastErrno();
    return -1;
}

int64_t WriteOnce(int descriptor, const void* data, size_t count, int64_t position) {
    const auto wanted = static_cast<unsigned>(std::min(count, kLargestTransfer));
    if (position == kFilePosition) return ::_write(descriptor, data, wanted);
    OVERLAPPED at = At(position);
    DWORD put = 0;
    if (WriteFile(reinterpret_cast<HANDLE>(HandleOf(descriptor)), data, wanted, &put, &at)) return put;
    errno = LastErrno();
    return -1;
}

// A console or pipe handle gives no wait with a timeout through the C library: the read waits.
bool WaitForInput(int, int) { return true; }

}  // namespace quarvel
