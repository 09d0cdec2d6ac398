#include "recovery/recovery_layout.h"

#include <algorithm>
#include <string>

#include "common/memory.h"

namespace quarvel::recovery {

size_t DefaultMemoryCap() {
    const uint64_t quarter = PhysicalMemory() / 4;
    return quarter == 0 ? kDefaultMemoryCap : static_cast<size_t>(std::min<uint64_t>(kDefaultMemoryCap, quarter));
}

namespace {

// Bytes in MiB with one decimal, rounded up (a least figure given back is always enough) or down.
std::string Mebibytes(uint64_t bytes, bool up) {
    const uint64_t tenths = (bytes * 10 + (up ? (uint64_t{1} << 20) - 1 : 0)) >> 20;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB";
}

}  // namespace

std::string MemoryCapTooSmall(uint64_t cap, uint64_t least) {
    return "A memory cap of " + Mebibytes(cap, false) + " is too small for this recovery data: it takes at least " +
           Mebibytes(least, true) + ".";
}

}  // namespace quarvel::recovery
