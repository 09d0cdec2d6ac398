/*
 * Asks the C runtime to release unused heap memory to Windows.
 */
#include "common/free_memory.h"

#include <malloc.h>

namespace quarvel {

void ReturnFreedMemory() { _heapmin(); }

}  // namespace quarvel
