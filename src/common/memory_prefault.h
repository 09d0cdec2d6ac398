#pragma once
#include <cstddef>

namespace quarvel {

// Asks the system to give the memory its pages now, in one call, instead of one page fault at a
// time as it is first written: a job's transfer ring is written at once, and on a virtual machine
// each fault costs far more than the page. A hint only; nothing is reported when it is not taken.
void PrefaultForWriting(void* data, size_t length);

}  // namespace quarvel
