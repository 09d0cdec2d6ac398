#pragma once
#include <cstdint>

namespace quarvel {

// The diced file size chosen last, kept in the user's settings across runs; the default size
// when none was kept or what was kept is not a size the window offers.
int64_t KeptDiceSize();
// Keeps size as the one chosen last, if the window offers it: a size made for one file (its
// "Into N pieces") leaves the last offered size kept for the next run.
void KeepDiceSize(int64_t size);

}  // namespace quarvel
