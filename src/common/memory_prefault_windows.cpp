#include "common/memory_prefault.h"

namespace quarvel {

// Left to the pages' first writes here: a job's ring is a few hundred pages, and the request
// Linux takes has no plain counterpart.
void PrefaultForWriting(void*, size_t) {}

}  // namespace quarvel
