#include "common/memory_prefault.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

// Linux 5.14 and later; older kernels refuse it, which costs one call.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace quarvel {

void PrefaultForWriting(void* data, size_t length) {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(data);
    // Only the whole pages within the memory: the advice works on pages.
    const uintptr_t first = (start + page - 1) / page * page;
    const uintptr_t end = (start + length) / page * page;
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

}  // namespace quarvel
