#include "common/memory.h"

#include <new>

namespace quarvel {

// Plain heap memory here: large pages need a privilege users seldom hold, and the ring is left to
// its first writes (common/memory_prefault_windows.cpp).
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

}  // namespace quarvel
