#pragma once
#include <cstddef>
#include <cstdint>

namespace quarvel {

// Memory for a job's transfer ring: a few MB, written at once and reused from one file to the
// next. It is asked of the system in large pages where the system has them, and given its pages
// in one request: on a virtual machine every first touch of a small page costs far more than the
// copy into it (tens of microseconds each; bench/RESULTS.md), which a job restoring a small set
// would pay for every 4 KiB of its ring.
class TransferMemory {
public:
    TransferMemory() = default;
    // At least size bytes; throws std::bad_alloc when the system has none to give.
    explicit TransferMemory(size_t size);
    ~TransferMemory();
    TransferMemory(TransferMemory&& other) noexcept;
    TransferMemory& operator=(TransferMemory&& other) noexcept;
    TransferMemory(const TransferMemory&) = delete;
    TransferMemory& operator=(const TransferMemory&) = delete;

    uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void release();

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace quarvel
