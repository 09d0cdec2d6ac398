#pragma once

namespace quarvel {

// Gives the memory freed so far back to the system where the allocator kept it for later: a
// job that lets many small buffers go before it takes large ones keeps its peak to the large.
void ReturnFreedMemory();

}  // namespace quarvel
