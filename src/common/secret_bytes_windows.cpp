#include "common/secret_bytes.h"

#include <new>
#include <windows.h>

namespace quarvel {

// VirtualAlloc gives whole pages, so that unlocking one secret never unlocks another's page.
void* AllocateSecretPages(size_t size) {
    void* data = VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (data == nullptr) throw std::bad_alloc();
    VirtualLock(data, size);  // a best effort: the working set's minimum may refuse it
    return data;
}

void ReleaseSecretPages(void* data, size_t size) {
    if (data == nullptr) return;
    WipeSecret(data, size);
    VirtualUnlock(data, size);
    VirtualFree(data, 0, MEM_RELEASE);
}

void WipeSecret(void* data, size_t size) { SecureZeroMemory(data, size); }

}  // namespace quarvel
