/*
 * Asks glibc to release free heap memory, keeping no extra padding.
 */
#include "common/free_memory.h"

#include <malloc.h>

namespace quarvel {

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace quarvel
