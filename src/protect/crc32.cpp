#include "protect/crc32.h"

#include "protect/crc32_paths.h"

namespace quarvel {
namespace {

using CrcPath = uint32_t (*)(uint32_t, const uint8_t*, size_t);

CrcPath FastestPath() {
    if (crc_paths::WideFoldingAvailable()) return crc_paths::WideFolding;
    return crc_paths::FoldingAvailable() ? crc_paths::Folding : crc_paths::Slicing16;
}

}  // namespace

uint32_t UpdateCrc(uint32_t crc, const uint8_t* buffer, size_t length) {
    // Chosen once: the processor does not change while the program runs.
    static const CrcPath path = FastestPath();
    return path(crc, buffer, length);
}

}  // namespace quarvel
