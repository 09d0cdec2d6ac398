#pragma once
#include <cstdint>
#include <span>

#include "files/disk_file.h"
#include "protect/payload_protection.h"

namespace quarvel {

// A stream's last diced file (number) is cut short where the stream ends, which is known only
// then: the reading thread protected its whole chunks as if it were full (fullLength bytes), and
// tail, the stream's last payload bytes as read, is not yet written. Finishes the file: tail is
// written after them, and where the protection depends on the payload's length (the scrambler's
// swap pass does) the written bytes are unprotected in memory, joined by tail, protected at their
// own length and written back in place. No clear byte reaches the disk, and memory stays at two
// chunks. False, with the file's error, when a read or write failed.
bool FinishCutPayload(DiskFile& file, uint64_t written, std::span<const uint8_t> tail, PayloadProtection& protection,
                      int32_t number, uint64_t fullLength);

}  // namespace quarvel
