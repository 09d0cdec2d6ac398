#pragma once
#include <cstdint>
#include <span>

#include "files/disk_file.h"
#include "jobs/scrambler_slot.h"

namespace quarvel {

// A stream's last diced file is cut short where the stream ends, which is known only then; the
// reading thread sealed its whole chunks as if it were full (fullLength bytes), and the swap pass
// depends on the length. This seals it again at its true length: the written bytes (its whole
// chunks, from the file's start) are unsealed in memory, joined by tail (the stream's last bytes,
// in clear, not yet written), sealed at their own length and written back in place. No clear byte
// reaches the disk, and memory stays at two chunks. False, with the file's error, when a read or
// write failed.
bool SealCutPayload(DiskFile& file, uint64_t written, std::span<const uint8_t> tail, ScramblerSlot& scramblers,
                    uint64_t fullLength);

}  // namespace quarvel
