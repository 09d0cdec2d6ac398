#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace quarvel {

// Pages of their own for a secret (a passphrase, a key): locked in memory where the system lets us,
// so that they are never written to swap, kept out of core dumps, and given back only after they
// are wiped. The lock is a best effort: a low RLIMIT_MEMLOCK leaves the pages unlocked but still
// wiped. Throws std::bad_alloc when the system has no memory to give.
void* AllocateSecretPages(size_t size);
void ReleaseSecretPages(void* data, size_t size);  // wipes, unlocks and gives back; null is a no-op
void WipeSecret(void* data, size_t size);          // a wipe the compiler may not leave out

// Owned bytes in locked memory, wiped when destroyed or replaced; move-only, so that no copy of a
// secret is left behind by accident.
class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(size_t size) : size_(size) {
        if (size > 0) data_ = static_cast<uint8_t*>(AllocateSecretPages(size));
    }
    SecretBytes(const uint8_t* bytes, size_t size) : SecretBytes(size) {
        for (size_t i = 0; i < size; ++i) data_[i] = bytes[i];
    }
    explicit SecretBytes(std::span<const uint8_t> bytes) : SecretBytes(bytes.data(), bytes.size()) {}
    explicit SecretBytes(std::string_view text)
        : SecretBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size()) {}
    ~SecretBytes() { ReleaseSecretPages(data_, size_); }
    SecretBytes(SecretBytes&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    SecretBytes& operator=(SecretBytes&& other) noexcept {
        if (this != &other) {
            ReleaseSecretPages(data_, size_);
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<uint8_t> span() { return {data_, size_}; }
    std::span<const uint8_t> span() const { return {data_, size_}; }
    std::string_view view() const { return {reinterpret_cast<const char*>(data_), size_}; }

private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace quarvel
