#include "common/memory.h"

#include <malloc.h>
#include <new>
#include <windows.h>

namespace quarvel {

// Plain heap memory here: large pages need a privilege users seldom hold, and the ring is left to
// its first writes (PrefaultForWriting below).
TransferMemory::TransferMemory(size_t size) {
    if (size == 0) return;
    data_ = new uint8_t[size];
    size_ = size;
}

void TransferMemory::release() {
    delete[] data_;
    data_ = nullptr;
    size_ = 0;
}

// Left to the pages' first writes here: a job's ring is a few hundred pages, and the request
// Linux takes has no plain counterpart.
void PrefaultForWriting(void*, size_t) {}

uint64_t PhysicalMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? static_cast<uint64_t>(status.ullTotalPhys) : 0;
}

void KeepMemoryPrivate() {}

void ReturnFreedMemory() { _heapmin(); }

}  // namespace quarvel
