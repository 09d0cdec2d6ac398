#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>

namespace quarvel {

// Memory for a job's transfer ring: a few MB, written at once and reused from one file to the
// next. It is asked of the system in large pages where the system has them, and given its pages
// in one request: on a virtual machine the first touches of a small page cost far more than the
// copies into it. On the 2-core machine of bench/RESULTS.md a fresh 4 MB ring in small pages took
// about 15 ms to be written once by the program and once by a read (0.6 ms the second time); in
// large pages, 1 ms. A restore of a small set lasts about 60 ms.
class TransferMemory {
public:
    TransferMemory() = default;
    // At least size bytes; throws std::bad_alloc when the system has none to give.
    explicit TransferMemory(size_t size);
    ~TransferMemory() { release(); }
    TransferMemory(TransferMemory&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    TransferMemory& operator=(TransferMemory&& other) noexcept {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    TransferMemory(const TransferMemory&) = delete;
    TransferMemory& operator=(const TransferMemory&) = delete;

    uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void release();  // gives the memory back to the system, if any is held

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace quarvel
