#include "protect/password_fits.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "files/file_descriptor.h"
#include "files/file_io.h"
#include "files/disk_open.h"
#include "format/diced_header.h"
#include "format/crc32.h"
#include "protect/scrambler.h"
#include "protect/payload_scrambler.h"

namespace quarvel {

namespace {
// Stays in the second-level cache between the read, the unseal and the CRC-32.
constexpr size_t kReadBlock = size_t{512} << 10;

// How much of the payload the stored check covers, by the kind of set diced file 1's own header
// tells.
uint64_t CheckedLength(int descriptor, const std::string& dicedFileOne, uint64_t regionLength) {
    DicedHeaderBytes bytes{};
    const int64_t got = ReadAt(descriptor, bytes.data(), bytes.size(), 0);
    if (got < 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "cannot read " + dicedFileOne);
    }
    return CheckedPayloadLength(IsLargeSet(DecodeDicedHeader(bytes.data(), static_cast<size_t>(got))), regionLength);
}
}  // namespace

// Unseals a copy of the payload as it is read, so that a sealed set is never written by a check
// (it may lie on read-only media, and a crash must not leave it half unsealed).
bool PasswordFits(const std::string& password, const std::string& dicedFileOne, uint32_t storedCheck,
                  uint64_t payloadBound) {
    const FileDescriptor file(OpenForReading(dicedFileOne));
    if (!file.isOpen()) return false;
    const int64_t size = RegularFileSize(file.get());
    if (size < 0) return false;

    const uint64_t regionLength = size > kDicedHeaderSize ? static_cast<uint64_t>(size - kDicedHeaderSize) : 0;
    if (regionLength > payloadBound) return false;
    const uint64_t checked = CheckedLength(file.get(), dicedFileOne, regionLength);
    const PayloadScrambler scrambler(password, regionLength);
    const size_t chunkLength = std::max(scrambler.alignment(), kReadBlock / scrambler.alignment() * scrambler.alignment());
    std::vector<uint8_t> chunk(static_cast<size_t>(std::min<uint64_t>(chunkLength, regionLength)));

    Crc32 crc;
    const uint64_t pair = scrambler.alignment();
    for (uint64_t offset = 0; offset < checked;) {
        // A large set's last chunk ends at the first pair boundary past what the check covers.
        const uint64_t toBoundary = (checked - offset + pair - 1) / pair * pair;
        const size_t wanted =
            static_cast<size_t>(std::min<uint64_t>({chunk.size(), regionLength - offset, toBoundary}));
        const int64_t got = ReadAt(file.get(), chunk.data(), wanted, kDicedHeaderSize + static_cast<int64_t>(offset));
        if (got < 0) {
            const int error = errno;
            throw std::system_error(error, std::generic_category(), "cannot read " + dicedFileOne);
        }
        if (static_cast<size_t>(got) != wanted) return false;  // the file shrank while being read
        if (offset + wanted <= checked) {
            scrambler.unseal(chunk.data(), wanted, offset, &crc);
        } else {  // the last chunk a large set's check needs: whole, since a swapped pair is never cut
            scrambler.unseal(chunk.data(), wanted, offset);
            crc.update(chunk.data(), static_cast<size_t>(checked - offset));
        }
        offset += wanted;
    }
    return crc.value() == storedCheck;
}

}  // namespace quarvel
