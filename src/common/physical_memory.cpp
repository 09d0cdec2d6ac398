/*
 * Multiplies the system's page count by its page size, both widened to 64 bits first.
 */
#include "common/physical_memory.h"

#include <unistd.h>

namespace quarvel {

uint64_t PhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) : 0;
}

}  // namespace quarvel
