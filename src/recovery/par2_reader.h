#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "recovery/par2_packets.h"

namespace quarvel::recovery {

// Where one recovery slice's data lies, in which PAR2 file.
struct RecoverySliceSource {
    std::string path;
    uint64_t offset = 0;
};

// One recovery set as read from PAR2 files: every packet whose MD5 checks and whose set ID is
// the set's (the first of each); damaged packets and those of other sets are passed over. Every count and length in
// it has been held to the format's limits (see ReadRecoverySet).
struct RecoverySet {
    Md5 setId{};
    bool hasMain = false;
    uint64_t sliceSize = 0;
    std::vector<Md5> fileIds;                                 // in the Main packet's order
    std::map<Md5, FileDescription> files;                     // by file ID
    std::map<Md5, std::vector<SliceChecksum>> checksums;      // by file ID
    std::map<uint32_t, RecoverySliceSource> recoverySlices;   // by exponent
    std::string creator;
    std::optional<DicedSetFields> dicedSet;                   // ours: the set it was made for

    // The Main packet, a description and checksums for every file it names, and no more input
    // slices than the format can have.
    bool complete() const;
    // The slices of a file of the set: its length divided by the slice size, rounded up.
    uint64_t slicesOf(const Md5& fileId) const;
};

// Reads the packets of the given PAR2 files (missing ones are skipped) into the set of the
// first Main packet met, which is why the index file goes first. Throws RecoveryError when a
// file that is there cannot be read. Only that set's packets are kept, once each, and only the
// files its Main packet lists: packets of other sets and of types we do not read are passed over
// unread, so memory follows the set, not the files.
//
// A PAR2 file is input from anywhere, so the reader bounds its work: a packet is looked at only
// when its length suits its type (slices no larger than kLargestSliceSize, at most
// gf16::kMaxInputSlices of them, names of at most 64 KiB) and lies within the file; the bytes
// spent on packets whose MD5 fails are limited to the file's size, and a failed packet is
// skipped by looking for the next magic after its own. The set is found in a first pass that
// looks at Main packets only and stops at the first that holds (in an index file, among its
// first packets); the second takes the set's packets. A file is thus read at most about five
// times over, whatever it holds, and memory is taken for the set's small packets only.
RecoverySet ReadRecoverySet(const std::vector<std::string>& paths);
// The same without the recovery slices: their packets are passed over unread, for a look at
// what the data describes.
RecoverySet ReadRecoveryDescriptions(const std::vector<std::string>& paths);

}  // namespace quarvel::recovery
