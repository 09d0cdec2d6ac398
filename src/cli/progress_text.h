#pragma once
#include <cstdint>
#include <string>

namespace quarvel::cli {

// A byte count for people: "512 B", "1.5 KiB", "31.0 MiB", "2.0 GiB".
std::string FormatByteAmount(uint64_t bytes);

// One line of the progress bar: percent, bar, amount done of the total, speed since the start
// (" 45% [#########           ]  1.2 MiB / 2.7 MiB  5.1 MiB/s"). No speed before time has passed.
std::string FormatProgress(uint64_t done, uint64_t total, double seconds);

}  // namespace quarvel::cli
