#pragma once
#include <cstdint>

namespace quarvel {

// The machine's physical memory in bytes; 0 when the system does not say.
uint64_t PhysicalMemory();

}  // namespace quarvel
