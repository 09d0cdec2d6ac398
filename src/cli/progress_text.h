#pragma once
#include <cstdint>
#include <string>

namespace quarvel::cli {

// A byte count for people: "512 B", "1.5 KiB", "31.0 MiB", "2.0 GiB".
std::string FormatByteAmount(uint64_t bytes);

// A time left for people, rounded up to the second: "0:07", "12:30", "1:02:03".
std::string FormatTimeLeft(double seconds);

// One line of the progress bar: percent, bar, amount done of the total, speed since the start
// and the time left at that speed
// (" 45% [#########           ]  1.2 MiB / 2.7 MiB  5.1 MiB/s  ETA 0:01").
// Neither speed nor time left before time has passed; "ETA --:--" while nothing is done yet or
// the time left would pass 100 hours.
std::string FormatProgress(uint64_t done, uint64_t total, double seconds);

// The percent of the job the line shows, rounded down so that 100 means every byte.
uint64_t ProgressPercent(uint64_t done, uint64_t total);

}  // namespace quarvel::cli
