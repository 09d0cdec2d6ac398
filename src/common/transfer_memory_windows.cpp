#include "common/transfer_memory.h"

#include <new>
#include <utility>

namespace quarvel {

// Plain heap memory here: large pages need a privilege users seldom hold, and the ring is left to
// its first writes (common/memory_prefault_windows.cpp).
TransferMemory::TransferMemory(size_t size) {
    if (size == 0) return;
    data_ = new uint8_t[size];
    size_ = size;
}

TransferMemory::~TransferMemory() { release(); }

TransferMemory::TransferMemory(TransferMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

TransferMemory& TransferMemory::operator=(TransferMemory&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void TransferMemory::release() {
    delete[] data_;
    data_ = nullptr;
    size_ = 0;
}

}  // namespace quarvel
