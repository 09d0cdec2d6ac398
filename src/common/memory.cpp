#include "common/memory.h"

#include <cstdint>
#include <malloc.h>
#include <new>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// Linux 5.14 and later; older kernels refuse it, which costs one call.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace quarvel {

namespace {

// The large pages of x86-64 and of most other 64-bit processors Linux runs on.
constexpr size_t kLargePage = size_t{2} << 20;

size_t RoundUp(size_t size, size_t unit) { return (size + unit - 1) / unit * unit; }

}  // namespace

// Mapped with a large page's worth to spare, so that a start on a large-page boundary can be cut
// out of it; the rest is given back at once.
TransferMemory::TransferMemory(size_t size) {
    if (size == 0) return;
    const size_t length = RoundUp(size, kLargePage);
    void* mapped = ::mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<uint8_t*>(mapped);
    auto* aligned = reinterpret_cast<uint8_t*>(RoundUp(reinterpret_cast<uintptr_t>(start), kLargePage));
    if (aligned > start) ::munmap(start, static_cast<size_t>(aligned - start));
    const size_t after = static_cast<size_t>(start + length + kLargePage - (aligned + length));
    if (after > 0) ::munmap(aligned + length, after);
    ::madvise(aligned, length, MADV_HUGEPAGE);  // a hint: refused where large pages are off
    PrefaultForWriting(aligned, length);
    data_ = aligned;
    size_ = length;
}

void TransferMemory::release() {
    if (data_ != nullptr) ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

void PrefaultForWriting(void* data, size_t length) {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(data);
    // Only the whole pages within the memory: the advice works on pages.
    const uintptr_t first = (start + page - 1) / page * page;
    const uintptr_t end = (start + length) / page * page;
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

uint64_t PhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) : 0;
}

void KeepMemoryPrivate() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);  // no core either way, and no ptrace or /proc/PID/mem by others
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace quarvel
