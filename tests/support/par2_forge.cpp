/*
 * Makes PAR2 packets in memory from files described by their bytes. Chained calls gather the
 * files, and the index is written from them as they stand at that moment. Each packet carries the
 * set id, the MD5 of the Main body, so a packet taken before the listed ids or the slice size
 * change belongs to another set.
 */
#include "support/par2_forge.h"

#include <algorithm>

#include "recovery/file_hashes.h"

namespace quarvel::testing {

using namespace quarvel::recovery;

ForgedFile Describe(const std::string& name, const Bytes& content, uint64_t sliceSize) {
    FileHashes hashes = HashBytes(content.data(), content.size(), sliceSize);
    ForgedFile file;
    file.description.fullHash = hashes.fullHash;
    file.description.hash16k = hashes.hash16k;
    file.description.length = content.size();
    file.description.name = name;
    file.description.fileId = FileIdOf(hashes.hash16k, content.size(), name);
    file.checksums = std::move(hashes.checksums);
    return file;
}

Par2Forge& Par2Forge::file(const std::string& name, const Bytes& content) { return file(Describe(name, content, sliceSize_)); }

Par2Forge& Par2Forge::file(const ForgedFile& file) {
    files_.push_back(file);
    return *this;
}

Par2Forge& Par2Forge::listOnly(std::vector<Md5> ids) {
    listed_ = std::move(ids);
    listGiven_ = true;
    return *this;
}

Bytes Par2Forge::mainBody() const {
    std::vector<Md5> ids = listed_;
    // The flag, not an empty list, decides: listOnly({}) gives a Main packet that lists no file.
    if (!listGiven_)
        for (const ForgedFile& file : files_) ids.push_back(file.description.fileId);
    // Sorting makes the Main body, and with it the set id, independent of the order in which files
    // were added.
    std::sort(ids.begin(), ids.end(), FileIdLess);
    return MainBody(sliceSize_, ids);
}

Md5 Par2Forge::setId() const {
    const Bytes main = mainBody();
    return Md5Of(main.data(), main.size());
}

Bytes Par2Forge::packet(const PacketType& type, const Bytes& body) const { return MakePacket(setId(), type, body); }

Bytes Par2Forge::index() const {
    Bytes out = packet(kMainPacket, mainBody());
    // Walks the files added, not the ids listed, so a file left out by listOnly still gets both
    // its packets.
    for (const ForgedFile& file : files_) {
        const Bytes description = packet(kFileDescriptionPacket, FileDescriptionBody(file.description));
        const Bytes checksums = packet(kSliceChecksumPacket, SliceChecksumBody(file.description.fileId, file.checksums));
        out.insert(out.end(), description.begin(), description.end());
        out.insert(out.end(), checksums.begin(), checksums.end());
    }
    return out;
}

}  // namespace quarvel::testing
