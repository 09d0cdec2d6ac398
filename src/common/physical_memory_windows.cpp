/*
 * Takes the total physical memory from the status Windows fills in.
 */
#include "common/physical_memory.h"

#include <windows.h>

namespace quarvel {

uint64_t PhysicalMemory() {
    MEMORYSTATUSEX status{};
    // The call needs the structure's size set beforehand.
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? static_cast<uint64_t>(status.ullTotalPhys) : 0;
}

}  // namespace quarvel
