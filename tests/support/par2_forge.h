#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "recovery/par2_packets.h"
#include "support/test_files.h"

// Recovery data as a hostile file would hold it: PAR2 packets whose MD5s are right, so that they
// reach the code past the checksums, around whatever fields a test chooses.
namespace quarvel::testing {

// A file as recovery data describes it, from its name and bytes.
struct ForgedFile {
    recovery::FileDescription description;
    std::vector<recovery::SliceChecksum> checksums;
};
ForgedFile Describe(const std::string& name, const Bytes& content, uint64_t sliceSize);

class Par2Forge {
public:
    explicit Par2Forge(uint64_t sliceSize) : sliceSize_(sliceSize) {}

    // A file the recovery set lists, described from its bytes (any name, the set's or not).
    Par2Forge& file(const std::string& name, const Bytes& content);
    // One given as it is, fields and all.
    Par2Forge& file(const ForgedFile& file);
    // The Main packet lists only these files (the others keep their descriptions).
    Par2Forge& listOnly(std::vector<recovery::Md5> ids);

    recovery::Md5 setId() const;
    // Main, every description and its checksums, each a packet of the set.
    Bytes index() const;
    // A packet of the set with its MD5 right, around any body.
    Bytes packet(const recovery::PacketType& type, const Bytes& body) const;

private:
    Bytes mainBody() const;
    uint64_t sliceSize_;
    std::vector<ForgedFile> files_;
    std::vector<recovery::Md5> listed_;
    bool listGiven_ = false;
};

}  // namespace quarvel::testing
