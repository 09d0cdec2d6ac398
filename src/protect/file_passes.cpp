/*
 * Applies the scrambler's XOR and block-swap passes to a file's own bytes, from a start offset to
 * the end. The pass functions open and lock a file by name, then hand its descriptor to the region
 * functions, which work at explicit positions through fixed-size buffers.
 */
#include "protect/file_passes.h"

#include "files/file_io.h"
#include "protect/scrambler.h"
#include "files/disk_open.h"

namespace quarvel {

namespace {
constexpr size_t kXorBlock = 32768;
// Sizes both swap buffers, so a layout's blockLength must not exceed it.
constexpr size_t kLongestSwapBlock = 32000;

int64_t RegionStart(int32_t startOffset) { return startOffset > 0 ? startOffset : 0; }
}  // namespace

void XorRegion(int descriptor, const std::vector<unsigned char>& key, int32_t startOffset) {
    const int64_t start = RegionStart(startOffset);
    std::vector<uint8_t> block(kXorBlock);
    for (int64_t position = start;;) {
        const int64_t got = ReadAt(descriptor, block.data(), block.size(), position);
        if (got <= 0) break;  // the end, or a failed read
        const size_t count = static_cast<size_t>(got);
        // Keyed by the byte's place in the region, which is the block's own index for full blocks.
        XorBytes(key, block.data(), count, static_cast<uint64_t>(position - start));
        WriteAt(descriptor, block.data(), count, position);
        // Advancing by the bytes actually read keeps file position and key position in step after
        // a short read.
        position += got;
    }
}

void SwapRegion(int descriptor, int32_t startOffset) {
    const int64_t size = RegularFileSize(descriptor);
    const int64_t start = RegionStart(startOffset);
    // Also keeps the subtraction below from wrapping: size 100 with start 271 would become a huge
    // unsigned length.
    if (size < 0 || start >= size) return;

    const SwapLayout layout = SwapLayoutFor(static_cast<uint64_t>(size - start));
    const size_t block = layout.blockLength;
    std::vector<uint8_t> first(kLongestSwapBlock);
    std::vector<uint8_t> second(kLongestSwapBlock);
    for (uint64_t pair = 0; pair < layout.pairCount; ++pair) {
        // With blocks of 4 bytes, pair 1 begins 8 bytes into the region and trades bytes 8-11 with
        // 12-15.
        const int64_t position = start + static_cast<int64_t>(pair * 2 * block);
        // A pair that cannot be read whole is left alone rather than half exchanged.
        if (ReadAt(descriptor, first.data(), block, position) != static_cast<int64_t>(block)) break;
        if (ReadAt(descriptor, second.data(), block, position + static_cast<int64_t>(block)) != static_cast<int64_t>(block)) break;
        WriteAt(descriptor, second.data(), block, position);
        WriteAt(descriptor, first.data(), block, position + static_cast<int64_t>(block));
    }
}

void XorPass(const std::string& password, const std::string& file, int32_t startOffset) {
    // Expanded before the file is opened, so an empty password throws with the file untouched.
    const std::vector<unsigned char> key = ExpandKey(password);
    const FileDescriptor locked = OpenLockedFile(file);
    if (locked.isOpen()) XorRegion(locked.get(), key, startOffset);
}

void SwapPass(const std::string& file, int32_t startOffset) {
    const FileDescriptor locked = OpenLockedFile(file);
    if (locked.isOpen()) SwapRegion(locked.get(), startOffset);
}

}  // namespace quarvel
