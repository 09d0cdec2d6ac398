#pragma once
#include "format/diced_header.h"

namespace quarvel {

// What "Include Password" does to a set, scramble it or encrypt it, kept in the user's settings
// across runs; Scramble when nothing (or nothing known) was kept, so that a first run makes sets
// every older reader restores.
Protection KeptProtection();
void KeepProtection(Protection kind);

}  // namespace quarvel
