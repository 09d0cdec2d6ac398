#include "common/secret_bytes.h"

#include "common/memory.h"

#include <new>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

namespace quarvel {

namespace {

size_t WholePages(size_t size) {
    const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

}  // namespace

// Whole pages of their own: munlock works on pages, so a secret sharing a page with another
// would unlock it when let go.
void* AllocateSecretPages(size_t size) {
    // From the first secret on, no core dump: the buffers a key passes through on its way (scrypt's
    // and libcrypto's) are not ours to lock.
    static const bool keptPrivate = (KeepMemoryPrivate(), true);
    (void)keptPrivate;
    const size_t length = WholePages(size);
    void* mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    ::mlock(mapped, length);                     // a best effort: RLIMIT_MEMLOCK may refuse it
    ::madvise(mapped, length, MADV_DONTDUMP);    // kept out of a core dump even where one is allowed
    ::madvise(mapped, length, MADV_WIPEONFORK);  // a child of ours never sees it
    return mapped;
}

void ReleaseSecretPages(void* data, size_t size) {
    if (data == nullptr) return;
    const size_t length = WholePages(size);
    WipeSecret(data, length);
    ::munlock(data, length);
    ::munmap(data, length);
}

void WipeSecret(void* data, size_t size) { ::explicit_bzero(data, size); }

}  // namespace quarvel
