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

// Asks the system to give the memory its pages now, in one call, instead of one page fault at a
// time as it is first written: a job's transfer ring is written at once, and on a virtual machine
// each fault costs far more than the page. A hint only; nothing is reported when it is not taken.
void PrefaultForWriting(void* data, size_t length);

// The machine's physical memory in bytes; 0 when the system does not say.
uint64_t PhysicalMemory();

// Keeps the process's memory out of core dumps, and other processes of the user out of its
// memory, for the rest of the run: a command that may hold a password calls it before it takes
// one, so that no crash or SIGQUIT leaves the password on the disk. Nothing on Windows, where a
// crash leaves a dump only where an administrator asked for one.
void KeepMemoryPrivate();

// Gives the memory freed so far back to the system where the allocator kept it for later: a
// job that lets many small buffers go before it takes large ones keeps its peak to the large.
void ReturnFreedMemory();

}  // namespace quarvel
